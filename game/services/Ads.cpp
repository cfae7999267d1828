#include "game/services/Ads.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/services/ServiceHost.h"

namespace game {

void Ads::awake() {
    scene().system<engine::ServiceHost>().postEvent(engine::EventService::Progression, "service", "start");
    activateApp();
}

void Ads::onApplicationPause(bool paused) {
    if (!paused) {
        activateApp();
    }
}

// Records an activation; the first one waits for the social service to finish initialising.
void Ads::activateApp() {
    engine::ServiceHost& host = scene().system<engine::ServiceHost>();
    if (socialReady) {
        host.postEvent(engine::EventService::Social, "app", "activate");
        return;
    }
    if (socialStarting) {
        return; // the activation follows when initialisation completes
    }
    socialStarting = true;
    host.postEvent(engine::EventService::Social, "service", "initialise");
    const engine::Ref<Ads> self(this);
    host.mainThread().post([self] {
        if (self) {
            self->socialStarting = false;
            self->socialReady = true;
            self->activateApp();
        }
    });
}

} // namespace game
