/*
 * Lets a press that began on one guide surface change the drag constraint as the finger slides
 * over others. While the press lasts, the pressed surface casts a ray each frame, and the surface
 * that is hit writes its axis into the shared ServiceManager, where ServiceObject reads it.
 */
#include "game/minigames/service/ServiceCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/RaycastHit.h"
#include "game/minigames/service/ServiceManager.h"
#include "game/minigames/service/ServicePointer.h"

namespace game {

void ServiceCollider::update() {
    const engine::Input& input = scene().input();
    if (input.pointerWentDown()) {
        pressed_ = ServicePointer::pressedOn(gameObject());
    }
    if (input.pointerReleased()) {
        pressed_ = false;
    }
    if (pressed_ && input.pointerHeld()) {
        dragOn();
    }
}

void ServiceCollider::dragOn() {
    engine::RaycastHit hit;
    if (!ServicePointer::cast(scene(), layer, hit)) {
        return;
    }
    if (auto* surface = hit.gameObject->getComponent<ServiceCollider>()) {
        engine::Log::line("Raycast Collider HitDrag " + hit.gameObject->name());
        surface->changeAxis();
    }
}

// One flag is the opposite of the other, so a surface never leaves both constraints on.
void ServiceCollider::changeAxis() {
    ServiceManager& manager = ServiceManager::Instance();
    manager.fixedY = !top;
    manager.fixedZ = top;
}

} // namespace game
