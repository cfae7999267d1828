/*
 * Drives the obstacle's object towards positive z, against the player's train, while moving is
 * set.
 */
#include "game/minigames/trainrush/TrainRushMovingObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void TrainRushMovingObstacle::fixedUpdate() {
    if (!moving || !train) {
        return;
    }
    engine::Transform& t = train->transform();
    t.setPosition(t.position() + engine::Vector3{0.0F, 0.0F, speed * scene().clock().deltaTime()});
}

void TrainRushMovingObstacle::startMoving() {
    // Each launch starts from the local origin. The reset also clears moving, so the flag has to
    // be set after it.
    resetObstacle();
    moving = true;
}

void TrainRushMovingObstacle::resetObstacle() {
    if (train) {
        train->transform().setLocalPosition({});
    }
    moving = false;
}

} // namespace game
