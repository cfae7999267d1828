/*
 * Steers a waiting child in each physics step through three stages: running to the bus entry,
 * running inside, and standing in the bus. Velocity goes to the rigid body, while the direction
 * and the arrival tests are read from the figure that follows it. The manager's kidsRushing
 * decides whether the child runs, and the manager also supplies the points it runs to. The stage
 * says where the child is heading; kidInsideBus says that the door has counted it, and that flag
 * decides who leaves with the bus.
 */
#include "game/minigames/commuters/CommuterKid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/commuters/CommutersManager.h"
#include "game/rewards/Key.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float spotJitter = 0.2F;
}

void CommuterKid::awake() {
    pickLook();
    placeAtRandomSpot();
}

void CommuterKid::placeAtRandomSpot() {
    const auto& spots = CommutersManager::Instance().randomSpotKid;
    if (spots.empty()) {
        return;
    }
    engine::Random& random = scene().random();
    const auto& spot = spots[static_cast<std::size_t>(random.range(0, static_cast<int>(spots.size())))];
    if (!spot) {
        return;
    }
    // The spots built for the stop are 0.62 apart, so a shift of up to 0.2 each way leaves
    // neighbouring places at least 0.22 apart. Two children may still draw the same spot.
    const Vector3 jitter{random.range(-spotJitter, spotJitter), 0.0F, random.range(-spotJitter, spotJitter)};
    rigid->transform().setPosition(spot->transform().position() + jitter);
    copyBodyPosition();
}

void CommuterKid::fixedUpdate() {
    if (!rigid || !player) {
        return;
    }
    const CommutersManager& manager = CommutersManager::Instance();
    if (exploded) {
        copyBodyPosition();
        copyBodyRotation();
        return;
    }
    // Clamped before the figure is placed, so the figure takes the corrected position in the same
    // step.
    if (goingToBusEntry()) {
        keepInWaitingArea();
    }
    followBodyOnGround();
    if (!manager.kidsRushing) {
        if (goingToBusEntry()) {
            slowDown(scene().clock().deltaTime());
        }
        return;
    }
    rush();
}

void CommuterKid::keepInWaitingArea() {
    const CommutersManager& manager = CommutersManager::Instance();
    if (!manager.minXObj || !manager.maxXObj || !manager.minZObj || !manager.maxZObj) {
        return;
    }
    const Vector3 at = rigid->transform().position();
    const Vector3 kept{
        engine::Mathf::clamp(at.x, manager.minXObj->transform().position().x,
                             manager.maxXObj->transform().position().x),
        0.0F,
        engine::Mathf::clamp(at.z, manager.minZObj->transform().position().z,
                             manager.maxZObj->transform().position().z),
    };
    if (kept.x != at.x || kept.y != at.y || kept.z != at.z) {
        rigid->transform().setPosition(kept); // a teleport, so only when the child left the area
    }
}

void CommuterKid::slowDown(float dt) {
    rigid->setVelocity(Vector3::smoothDamp(rigid->velocity(), Vector3{}, slowDownRef, timeRushSlowDown, dt));
}

void CommuterKid::rush() {
    const CommutersManager& manager = CommutersManager::Instance();
    switch (stage) {
    case Stage::GoingToBusEntry:
        if (manager.busEntryPoint) {
            const Vector3 entry = manager.busEntryPoint->transform().position();
            // Passing entry.x counts as arrival too, so a child pushed sideways by the crowd does
            // not turn back for the point.
            if (runToward(entry, entry.x)) {
                stage = Stage::EnteringBus;
            }
        }
        break;
    case Stage::EnteringBus:
        // It aims for a point deep in the bus but counts as boarded at the nearer reference x: at
        // the built stop it heads for 3.2 and is done at 0.8.
        if (manager.busInsidePoint && manager.busInsideRefPoint &&
            runToward(manager.busInsidePoint->transform().position(),
                      manager.busInsideRefPoint->transform().position().x)) {
            boarded();
        }
        break;
    case Stage::InBus:
        rigid->setMass(boardedMass);
        break;
    }
}

bool CommuterKid::runToward(Vector3 target, float passX) {
    engine::Transform& figure = player->transform();
    const Vector3 at = figure.position();
    const Vector3 look{target.x - at.x, 0.0F, target.z - at.z};
    if (look.sqrMagnitude() > 1e-8F) {
        figure.setRotation(engine::Quaternion::lookRotation(look));
    }
    rigid->setVelocity(figure.forward() * runSpeed);
    return Vector3::distance(at, target) < arrivedDistance || at.x >= passX;
}

void CommuterKid::boarded() {
    stage = Stage::InBus;
    rigid->gameObject().setLayer(0); // now the door keeps it in
}

void CommuterKid::triggerBusDoor() {
    CommutersManager& manager = CommutersManager::Instance();
    // The flag makes a child count once however often its sensor fires, and a closed bus takes
    // nobody.
    if (kidInsideBus || !manager.busOpen) {
        return;
    }
    kidInsideBus = true;
    manager.kidEntered();
    if (hasKey && key) {
        key->catchKey();
    }
}

void CommuterKid::updateKey() {
    if (!key) {
        return;
    }
    key->gameObject().setActive(hasKey);
    if (hasKey) {
        key->startAgain();
    }
}

void CommuterKid::busClosing() {
    const CommutersManager& manager = CommutersManager::Instance();
    if (kidInsideBus) {
        if (manager.currentBusObj && manager.currentBusObj->transform().childCount() > 0) {
            transform().setParent(manager.currentBusObj->transform().child(0));
        }
        rigid->setKinematic(true);
    } else if (enteringBus()) {
        // Back to the first stage, so the next step clamps it into the waiting area and it can try
        // for the next bus.
        stage = Stage::GoingToBusEntry;
    }
}

void CommuterKid::busExploded() {
    burst({true, 4.0F, 6.0F});
}

} // namespace game
