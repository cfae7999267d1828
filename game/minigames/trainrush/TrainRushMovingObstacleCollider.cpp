/*
 * Launches the linked obstacle when the player's train enters; the tag is checked on the
 * rigidbody's object, so the entering collider itself needs no tag.
 */
#include "game/minigames/trainrush/TrainRushMovingObstacleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/trainrush/TrainRushMovingObstacle.h"

namespace game {

void TrainRushMovingObstacleCollider::onTriggerEnter(engine::Collider& other) {
    const engine::Rigidbody* body = other.attachedRigidbody();
    if (body != nullptr && body->gameObject().compareTag("TrainRush") && train) {
        train->startMoving();
    }
}

} // namespace game
