/*
 * Switches a component on and off and passes its timing, routine and transform calls on to its
 * owner or the owner's scene, so owner_ must be set before they are used.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Routine.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

Scene& Component::scene() const {
    return owner_->scene();
}

// Before awake, or on an inactive object, only the flag changes; Scene::activityChanged reads it
// later and calls onEnable then.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (awoken_ && owner_->activeInHierarchy()) {
        if (enabled) {
            onEnable();
            // Queues start if it has not run yet.
            scene().componentEnabled(*this);
        } else {
            onDisable();
        }
    }
}

bool Component::isLive() const {
    return started_ && enabled_ && !destroyPending_ && owner_->activeInHierarchy();
}

void Component::invoke(std::string name, float delaySeconds) {
    scene().delayedCalls().add(*this, std::move(name), delaySeconds);
}

void Component::startRoutine(Routine routine) {
    scene().routines().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    scene().routines().stopOwnedBy(*this);
}

// Names are compared in definition order, so the first of two equal names wins.
bool Component::callOperation(std::string_view name) {
    for (std::size_t i = 0; i < operations_.size(); ++i) {
        if (operations_[i].name == name) {
            // Copy: the operation may define further operations and move the list.
            const auto run = operations_[i].run;
            run();
            return true;
        }
    }
    return false;
}

} // namespace engine
