/*
 * Moves one object between spaces and draws its lift during a drag. startDragging() switches the
 * lift on, lateUpdate() eases the depth towards it, and newPosition() switches it off and puts the
 * object at its space. The manager keeps the table of spaces, so it is asked before a space is
 * taken and told afterwards.
 */
#include "game/minigames/organize/OrganizeObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "game/minigames/organize/OrganizeManager.h"

#include <cmath>
#include <cstddef>

namespace game {

namespace {
constexpr engine::Vector3 explosionOffset{-0.05F, 0.0F, 0.0F};
}

void OrganizeObject::startDragging() {
    OrganizeManager::Instance().tutorialDragFalse();
    currentZLocalPos = transform().localPosition().z;
    newZLocalPos = liftedZ;
    refVelocity = 0.0F; // a fresh lift starts at rest
    changePos = true;
}

void OrganizeObject::lateUpdate() {
    if (!changePos) {
        return;
    }
    currentZLocalPos = engine::Mathf::smoothDamp(currentZLocalPos, newZLocalPos, refVelocity,
                                                 smoothTimeNewPos, scene().clock().deltaTime());
    if (std::abs(currentZLocalPos - newZLocalPos) < settleDistance) {
        currentZLocalPos = newZLocalPos;
    }
    const engine::Vector3 local = transform().localPosition();
    // yOffset is added to the height the object has at this moment, so the drag has to set the
    // position anew before each late update; otherwise the object would climb by yOffset a frame.
    transform().setLocalPosition({local.x, local.y + yOffset, currentZLocalPos});
}

void OrganizeObject::checkNewSpotNumber(int newSpotNumber) {
    OrganizeManager& manager = OrganizeManager::Instance();
    if (!manager.spaceFree(newSpotNumber)) {
        return;
    }
    // The table entry is moved while spotNumber still names the old space. The check runs last,
    // when table and object agree.
    manager.moveObject(spotNumber, newSpotNumber, type);
    spotNumber = newSpotNumber;
    manager.changedObjectCheck();
}

void OrganizeObject::newPosition() {
    OrganizeManager& manager = OrganizeManager::Instance();
    const auto space = static_cast<std::size_t>(spotNumber);
    if (space < manager.objectPositions.size() && manager.objectPositions[space]) {
        transform().setPosition(manager.objectPositions[space]->transform().position());
    }
    changePos = false;
}

void OrganizeObject::changeObject() {
    for (const auto& look : objects) {
        if (look) {
            look->setActive(false);
        }
    }
    // A negative look number becomes a huge index here, so like one past the end it leaves the
    // looks hidden.
    const auto index = static_cast<std::size_t>(lookNumber);
    if (index >= objects.size() || !objects[index]) {
        return;
    }
    objects[index]->setActive(true);
    if (explosion) {
        explosion->transform().setParent(&objects[index]->transform(), false);
        explosion->transform().setLocalPosition(explosionOffset);
    }
}

void OrganizeObject::destroy() {
    scene().destroy(gameObject());
}

} // namespace game
