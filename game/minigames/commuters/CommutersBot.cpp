/*
 * Compares the number of boarded children with a target on each call and presses or lifts the
 * finger when its state has to change.
 */
#include "game/minigames/commuters/CommutersBot.h"

#include "engine/input/Screen.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/commuters/CommutersManager.h"

#include <algorithm>

namespace game {

void CommutersBot::play(BotFinger& finger) {
    const CommutersManager& manager = CommutersManager::Instance();
    // With a capacity of 45 and 55 waiting it aims for 44; with 25 and 11 waiting, for 11.
    const int wanted = std::min(manager.currentBusCapacity - 1, manager.savedNumberOfKids);
    // A lifted finger also restarts the count, so after giving up on an empty bus that stays open
    // the bot presses again.
    if (manager.kidsInside != lastInside_ || !finger.held()) {
        lastInside_ = manager.kidsInside;
        framesWithoutBoarding_ = 0;
    }
    const bool waitedLongEnough = ++framesWithoutBoarding_ > patienceFrames;
    const bool boarding =
        manager.playing && manager.busOpen && manager.kidsInside < wanted && !waitedLongEnough;
    if (boarding && !finger.held()) {
        const engine::Screen& screen = finger.screen();
        finger.press({static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.4F});
    } else if (!boarding && finger.held()) {
        finger.release();
    }
}

} // namespace game
