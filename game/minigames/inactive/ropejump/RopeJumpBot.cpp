/*
 * Plays the rope game by tapping once per swing, when the rope's animation is within a narrow
 * window. It reads the manager's state and the rope's animator, and does nothing while the finger
 * is held, a jump is running or the rope is not swinging.
 */
#include "game/minigames/inactive/ropejump/RopeJumpBot.h"

#include "engine/anim/Animator.h"
#include "engine/input/Screen.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/inactive/ropejump/RopeJumpBuilder.h"
#include "game/minigames/inactive/ropejump/RopeJumpManager.h"

#include <cmath>

namespace game {

namespace {
// Fractions of the swing between which the bot takes off: the jump then lasts past the sweep.
constexpr float takeOffFrom = 0.31F;
constexpr float takeOffUntil = 0.4F;
} // namespace

void RopeJumpBot::play(BotFinger& finger) {
    const RopeJumpManager& manager = RopeJumpManager::Instance();
    if (finger.held() || !manager.playing || manager.jumping || !manager.rope ||
        !manager.rope->isInState("Swing")) {
        return;
    }
    // The remainder drops whole swings: 2.35 swings in, the phase is 0.35 and a tap is due. A
    // window missed altogether waits for the next swing, where the early phase clears tookOff_.
    const float phase =
        std::fmod(manager.rope->stateTime(), RopeJumpBuilder::swingSeconds) / RopeJumpBuilder::swingSeconds;
    if (phase < takeOffFrom) {
        tookOff_ = false;
    } else if (!tookOff_ && phase <= takeOffUntil) {
        tookOff_ = true;
        const engine::Screen& screen = finger.screen();
        finger.tap({static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.4F});
    }
}

} // namespace game
