/*
 * Moves one food or the tray between rest, drag and glide, steered by two flags: changePos for
 * dragging and changePosToOriginal for gliding to a target. ServiceDragObject starts the drag and
 * chooses the end of it, and lateUpdate then does the movement. A successful drop also tells
 * ServiceManager, which advances the round. resetObject cancels whatever is running and restores
 * the rest state.
 */
#include "game/minigames/service/ServiceObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/minigames/service/ServiceManager.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Vector3;

void ServiceObject::awake() {
    // The world position at awake is the rest place that failed drops and resets return to.
    initialPos = transform().position();
    changeObject();
}

void ServiceObject::changeObject() {
    for (const auto& look : objects) {
        if (look) {
            look->setActive(false);
        }
    }
    if (tray) {
        return;
    }
    // A negative number becomes a huge index here, so the range test leaves all looks hidden.
    const auto shown = static_cast<std::size_t>(foodNumber);
    if (shown < objects.size() && objects[shown]) {
        objects[shown]->setActive(true);
    }
    // Long items lie down on the tray.
    endRotation = foodNumber == 0 || foodNumber == 3 ? Vector3{0.0F, 0.0F, 90.0F} : Vector3{};
}

// Stops a running glide and makes shapeDrag take its smoothing start from the object's current
// position instead of the last drag's.
void ServiceObject::startDragging() {
    updatePositionFirst = false;
    changePos = true;
    changePosToOriginal = false;
}

void ServiceObject::newPosition() {
    ServiceManager& manager = ServiceManager::Instance();
    scaleObj = true;
    scaleObjTimer = 0.0F;
    changePos = false;
    changePosToOriginal = true;
    currentLocalPos = transform().position();
    if (tray) {
        newLocalPos = manager.trayObjectPosition->transform().position();
        manager.placedTray();
        placed = true;
        return;
    }
    // The slot must be chosen before placedObject is called, because that call advances the phase
    // and the first food would then get the second slot.
    const auto& slot = manager.firstObject() ? manager.firstObjectPosition : manager.secondObjectPosition;
    newLocalPos = slot->transform().position();
    manager.placedObject(foodNumber);
    placed = true;
    // As a child of trayParent, the food travels along when that moves.
    transform().setParent(&manager.trayParent->transform());
}

void ServiceObject::defaultPosition() {
    changePos = false;
    changePosToOriginal = true;
    currentLocalPos = transform().position();
    newLocalPos = initialPos;
}

void ServiceObject::resetObject() {
    transform().setParent(&ServiceManager::Instance().serviceObjectsParent->transform());
    transform().setPosition(initialPos);
    transform().setLocalRotation(engine::Quaternion::identity());
    placed = false;
    scaleObj = false;
    scaleObjTimer = 0.0F;
    updatePositionFirst = false;
    // A glide or drag cut short by the new level would otherwise carry the item off its rest place.
    changePos = false;
    changePosToOriginal = false;
    changeObject();
}

void ServiceObject::fixedUpdate() {
    if (scaleObj && !tray) {
        turnOnTray(scene().clock().deltaTime());
    }
}

void ServiceObject::turnOnTray(float dt) {
    scaleObjTimer += dt;
    // The turn is linear and capped at its end: after 0.35 of 0.7 seconds, juice stands at 45
    // degrees. Foods with a zero endRotation stay upright.
    const float t = std::min(scaleObjTimer / scaleObjTime, 1.0F);
    transform().setLocalRotation(engine::Quaternion::euler(Vector3::lerp(Vector3{}, endRotation, t)));
    if (scaleObjTimer >= scaleObjTime) {
        scaleObj = false;
    }
}

// Works after update, so shapeDrag sees the raw finger position that ServiceDragObject set in this
// frame and replaces it with the smoothed one.
void ServiceObject::lateUpdate() {
    const float dt = scene().clock().deltaTime();
    if (changePos) {
        shapeDrag(dt);
    }
    if (changePosToOriginal) {
        moveToTarget(dt);
    }
}

bool ServiceObject::draggable() const {
    const ServiceManager& manager = ServiceManager::Instance();
    return (manager.placingObjects() && !tray) || (manager.placingTray() && tray);
}

void ServiceObject::shapeDrag(float dt) {
    if (!updatePositionFirst) {
        lastLocalPosition = transform().localPosition();
        updatePositionFirst = true;
    }
    if (!draggable()) {
        return;
    }
    const ServiceManager& manager = ServiceManager::Instance();
    const Vector3 at = transform().localPosition() + Vector3{0.0F, yOffset, zOffset};
    if (manager.fixedY) {
        // On the counter the height is fixed, and a lifted food is pushed to the back. An apple at
        // height 0 and depth 0.05 gets depth 0.14, while at height -0.09 it keeps 0.05. Foods 0
        // and 1 judge by their last smoothed height instead of the finger's.
        const bool lifted =
            foodNumber >= 2 ? at.y > liftedHeight && at.z < backDepth : lastLocalPosition.y > liftedHeight;
        const float z = lifted ? backDepth : at.z;
        newLocalPosition = {at.x, counterHeight, z};
        engine::Log::line("local Z " + std::to_string(z));
    } else if (manager.fixedZ) {
        // Foods 0 and 1 stay low until they are nearly at the back: with a smoothed depth of 0.05
        // the target height is -0.08, and past 0.135 the finger's height applies. The limit lies
        // just under backDepth because smoothing only creeps up to its target.
        const bool lowUntilBack = foodNumber <= 1 && lastLocalPosition.z < nearBackDepth;
        newLocalPosition = {at.x, lowUntilBack ? liftedHeight : at.y, std::max(at.z, backDepth)};
    } else {
        return;
    }
    lastLocalPosition =
        Vector3::smoothDamp(lastLocalPosition, newLocalPosition, refVectorVelocity2, smoothTimeNewPos, dt);
    transform().setLocalPosition(lastLocalPosition);
}

void ServiceObject::moveToTarget(float dt) {
    currentLocalPos =
        Vector3::smoothDamp(currentLocalPos, newLocalPos, refVectorVelocity, smoothTimeVectorPos, dt);
    transform().setPosition(currentLocalPos);
    // A food's target is a fixed world position, so once the tray is picked up its glide ends at
    // once.
    const bool snap = !tray && ServiceManager::Instance().trayMoving;
    if (snap || Vector3::distance(currentLocalPos, newLocalPos) < arrivedDistance) {
        finishMove();
    }
}

void ServiceObject::finishMove() {
    // Sets the exact target, since the glide stops up to 0.001 short of it.
    transform().setPosition(newLocalPos);
    changePosToOriginal = false;
}

} // namespace game
