/*
 * Turns a resting kinematic obstacle into a flying one. The train comes in through obstacleHit(),
 * which frees the body, pushes it according to the train's speed and reports ordinary hits to
 * RailvexManager. A fast flying obstacle comes in through toppledBy(), which frees the body
 * without a push or a report. Both set hit, which blocks further hits until update() clears it.
 */
#include "game/minigames/railvex/ObstacleHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/railvex/RailvexManager.h"

namespace game {

namespace {
constexpr float toppleSpeed = 5.0F; // a flying obstacle this fast knocks others loose
}

ObstacleHit::ObstacleHit() {
    defineOperation("destroyObject", &ObstacleHit::destroyObject);
}

void ObstacleHit::knockLoose() {
    auto& manager = RailvexManager::Instance();
    if (manager.trainParent) {
        transform().setParent(&manager.trainParent->transform(), true);
    }
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) {
        body->setUseGravity(true);
        body->setKinematic(false);
        body->wakeUp();
    }
}

void ObstacleHit::obstacleHit() {
    if (hit) {
        return;
    }
    // The body is freed first, because forces do not move a kinematic body.
    knockLoose();
    auto& manager = RailvexManager::Instance();
    auto& random = scene().random();
    const float s = manager.speed / manager.maxSpeed;
    // The train pushes along the world's axes: a car turned round to drive the other way must still
    // fly ahead of the train, not back into it.
    constexpr engine::Vector3 x = engine::Vector3::right();
    constexpr engine::Vector3 y = engine::Vector3::up();
    constexpr engine::Vector3 z = engine::Vector3::forward();
    auto* body = gameObject().getComponent<engine::Rigidbody>();
    if (!videoHit) {
        // At half of the top speed the push is 48, midway between 6 and 90.
        const float strength = engine::Mathf::lerp(6.0F, 90.0F, s);
        float side = random.range(4.0F, 7.0F);
        if (random.range(0, 2) == 0) {
            side = -side;
        }
        if (body != nullptr) {
            body->addForce(-x * strength + y * 2.0F + z * side, engine::ForceMode::Impulse);
            body->addTorque(-x * strength, engine::ForceMode::Force);
        }
        manager.obstacleHit();
    } else {
        const float strength = engine::Mathf::lerp(5.0F, 70.0F, s) * random.range(1.0F, 1.75F);
        float side = random.range(1.0F, 3.5F);
        // The side is fixed here, not drawn, so the obstacle leaves towards its own side of the
        // track.
        if (leftSide) {
            side = -side;
        }
        if (body != nullptr) {
            body->addForce(-x * strength + y * 12.0F + z * side, engine::ForceMode::Impulse);
            body->addTorque(-x * strength * random.range(2.0F, 5.0F), engine::ForceMode::Force);
        }
    }
    // For the next timeCanHitAgain seconds, further contacts with this obstacle cost nothing.
    timerHit = 0.0F;
    hit = true;
}

void ObstacleHit::update() {
    if (!hit) {
        return;
    }
    timerHit += scene().clock().deltaTime();
    if (timerHit >= timeCanHitAgain) {
        hit = false;
        timerHit = 0.0F;
    }
}

void ObstacleHit::toppledBy(engine::Collider& other) {
    if (videoHit || hit || !other.gameObject().compareTag("Obstacle")) {
        return;
    }
    // Obstacles that are resting or drifting slower than toppleSpeed leave their neighbours
    // standing.
    const engine::Rigidbody* flying = other.attachedRigidbody();
    if (flying == nullptr || flying->velocity().magnitude() < toppleSpeed) {
        return;
    }
    knockLoose();
    timerHit = 0.0F;
    // The train can run through a freshly toppled obstacle without losing a heart for it.
    hit = true;
}

void ObstacleHit::onTriggerEnter(engine::Collider& other) {
    toppledBy(other);
}

void ObstacleHit::onCollisionEnter(const engine::Collision& collision) {
    if (collision.collider != nullptr) {
        toppledBy(*collision.collider);
    }
}

void ObstacleHit::destroyObject() {
    if (!videoHit) {
        scene().destroy(gameObject());
    }
}

} // namespace game
