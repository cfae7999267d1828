/*
 * Shows and hides a coin object: a pick only fires the animator trigger, deleteCoin is registered
 * by name as an operation, and resetCoin makes the object active again.
 */
#include "game/minigames/trainrush/TrainRushCoin.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

TrainRushCoin::TrainRushCoin() {
    defineOperation("deleteCoin", &TrainRushCoin::deleteCoin);
}

void TrainRushCoin::pickCoin() {
    if (animator) {
        animator->setTrigger("pick");
    }
}

void TrainRushCoin::resetCoin() {
    if (coin) {
        coin->setActive(true);
    }
}

void TrainRushCoin::deleteCoin() {
    if (coin) {
        coin->setActive(false);
    }
}

} // namespace game
