/*
 * Turns the train's trigger contacts into round events by the tag of the volume entered. Win,
 * crash and checkpoint go to the manager, coins handle their own pick, and a moving obstacle is
 * also halted. The tags are tested one after another, and a volume with none of them is ignored.
 */
#include "game/minigames/trainrush/TrainRushCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/Sounds.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/trainrush/TrainRushCoin.h"
#include "game/minigames/trainrush/TrainRushManager.h"
#include "game/minigames/trainrush/TrainRushMovingObstacle.h"

namespace game {

namespace {

// The touched volume sits two levels below the object that carries the obstacle component; a
// shorter parent chain gives null.
TrainRushMovingObstacle* obstacleOf(engine::GameObject& volume) {
    engine::Transform* parent = volume.transform().parent();
    engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
    return grandparent != nullptr ? grandparent->gameObject().getComponent<TrainRushMovingObstacle>()
                                  : nullptr;
}

} // namespace

void TrainRushCollider::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& volume = other.gameObject();
    TrainRushManager& manager = TrainRushManager::Instance();
    if (volume.compareTag("PlankFinish")) {
        // The finish volume carries no confetti of its own here: the level loop's win confetti plays.
        manager.miniGameCompleted();
        // The win leaves the speed alone, so only the target drops to zero here and the train
        // rolls out smoothly, where a crash stops it at once.
        manager.newSpeed = 0.0F;
    }
    if (volume.compareTag("Coin")) {
        if (auto* coin = volume.getComponent<TrainRushCoin>()) {
            coin->pickCoin();
            Sounds::play(Sound::Coin);
            HapticFeedback::lightImpact();
        }
    }
    if (volume.compareTag("Obstacle")) {
        manager.crash();
        Sounds::play(Sound::Hit);
        HapticFeedback::heavyImpact();
    }
    if (volume.compareTag("MovingObstacle")) {
        manager.crash();
        Sounds::play(Sound::Hit);
        // The obstacle moves itself in its own fixedUpdate, so stopping the train alone would let
        // it drive on through the wreck.
        if (TrainRushMovingObstacle* obstacle = obstacleOf(volume)) {
            obstacle->stopObstacle();
        }
        HapticFeedback::heavyImpact();
    }
    if (volume.compareTag("CheckPoint")) {
        manager.checkPoint();
    }
}

} // namespace game
