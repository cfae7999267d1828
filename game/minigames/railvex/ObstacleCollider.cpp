/*
 * Passes the train's first entry on to the gate, then sets anim, which makes every later entry
 * return early.
 */
#include "game/minigames/railvex/ObstacleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/minigames/railvex/TrainObstacle.h"

namespace game {

void ObstacleCollider::onTriggerEnter(engine::Collider& other) {
    if (anim || !other.gameObject().compareTag("Train")) {
        return;
    }
    if (trainObstacle) {
        trainObstacle->reachedGate();
    }
    anim = true;
}

} // namespace game
