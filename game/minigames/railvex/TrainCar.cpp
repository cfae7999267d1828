/*
 * Drives one pooled car along its lane. startAgain resets the body, position, heading and look and
 * sets started; fixedUpdate then steps the car towards the end marker, and on arrival clears
 * started and switches the object off until the next startAgain.
 */
#include "game/minigames/railvex/TrainCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace game {

namespace {
constexpr float parkDistance = 0.1F;
}

void TrainCar::awake() {
    if (videoCar) {
        pickVariant();
    }
}

void TrainCar::pickVariant() {
    if (cars.empty()) {
        return;
    }
    const int chosen = scene().random().range(0, static_cast<int>(cars.size()));
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (cars[i]) {
            // Each filled slot is switched on or off, so the look of the previous run goes away.
            cars[i]->setActive(static_cast<int>(i) == chosen);
        }
    }
}

void TrainCar::startAgain() {
    started = true;
    // A car knocked loose earlier in the level drives its lane again when the pool reuses it.
    if (auto* body = gameObject().getComponent<engine::Rigidbody>();
        body != nullptr && !body->isKinematic()) {
        body->setVelocity({});
        body->setAngularVelocity({});
        body->setUseGravity(false);
        body->setKinematic(true);
    }

    if (initialPos) {
        transform().setPosition(initialPos->transform().position());
    }
    transform().setLocalRotation(goingRight ? engine::Quaternion::euler(0.0F, 180.0F, 0.0F)
                                            : engine::Quaternion::identity());
    pickVariant();
}

void TrainCar::fixedUpdate() {
    if (!started || destroyed || videoCar || !finalPos) {
        return;
    }
    // A car the train knocked loose flies as a free body; it no longer follows its lane.
    if (const auto* body = gameObject().getComponent<engine::Rigidbody>();
        body != nullptr && !body->isKinematic()) {
        return;
    }
    const engine::Vector3 end = finalPos->transform().position();
    engine::Vector3 next =
        engine::Vector3::moveTowards(transform().position(), end, scene().clock().deltaTime() * speed);
    // Height comes from yPos, so a marker placed higher or lower does not lift the car.
    next.y = yPos;
    transform().setPosition(next);
    // Only z is compared. With y held at yPos, the full distance to the marker could stay above
    // 0.1 and the car would never park.
    if (std::fabs(next.z - end.z) <= parkDistance) {
        started = false;
        gameObject().setActive(false);
    }
}

} // namespace game
