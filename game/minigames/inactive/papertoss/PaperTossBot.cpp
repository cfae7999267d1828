/*
 * Plays the mini-game through the same finger input as a player. play is a small state machine
 * that does one finger action per call: it waits for a ball, solves the throw with aimAt, turns
 * force and side angle into a screen position, then slides there and lets go.
 */
#include "game/minigames/inactive/papertoss/PaperTossBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/inactive/papertoss/PaperToss.h"
#include "game/minigames/inactive/papertoss/PaperTossBuilder.h"
#include "game/minigames/inactive/papertoss/PaperTossLauncher.h"
#include "game/minigames/inactive/papertoss/PaperTossManager.h"

#include <cmath>

namespace game {

using engine::Vector3;

namespace {
constexpr float radiansPerDegree = 0.017453293F;
constexpr float gravity = 9.81F;
// These two factors must equal the ones in PaperTossLauncher.cpp, because the bot inverts that
// conversion; if they differ, its throws miss.
constexpr float forcePerScreen = 50.0F;
constexpr float degreesPerScreen = 100.0F;
constexpr float aimBelowRim = 0.05F;
} // namespace

// The throw leaves along (sin s, cos s sin l, cos s cos l) for side angle s and lift l: s sets the
// heading, and with it the climb, which then fixes the speed that reaches the target.
PaperTossBot::Aim PaperTossBot::aimAt(Vector3 from, Vector3 target) {
    const float lift = PaperTossBuilder::launchLift * radiansPerDegree;
    const Vector3 to = target - from;
    const float heading = std::atan2(to.x, to.z);
    // Seen from above, the direction has tan(heading) = tan(side) / cos(lift), which is solved
    // here for side.
    const float side = std::atan(std::tan(heading) * std::cos(lift));
    const float climb = std::asin(std::cos(side) * std::sin(lift));
    const float distance = std::sqrt(to.x * to.x + to.z * to.z);
    // Rise is how far gravity must pull the ball below its straight launch line by the time it
    // reaches the target. For a target 5.4 straight ahead and 0.85 lower, climb is 40 degrees,
    // rise about 5.38 and force about 6.73. If rise is not positive, no speed reaches the target
    // and force is 0.
    const float rise = distance * std::tan(climb) - to.y;
    Aim aim;
    aim.side = side / radiansPerDegree;
    aim.force = rise > 0.0F ? distance * std::sqrt(gravity / (2.0F * rise)) / std::cos(climb) : 0.0F;
    return aim;
}

void PaperTossBot::play(BotFinger& finger) {
    const PaperTossManager& manager = PaperTossManager::Instance();
    const engine::Screen& screen = finger.screen();
    const engine::Vector2 centre{static_cast<float>(screen.width) * 0.5F,
                                 static_cast<float>(screen.height) * 0.5F};
    switch (step_) {
    case Step::Wait: {
        const PaperTossLauncher* launcher = manager.paperTossLauncher.get();
        if (finger.held() || !manager.playing || !manager.paperReadyToThrow || launcher == nullptr ||
            !launcher->launchPoint || !manager.bucketObj) {
            return;
        }
        const Vector3 bin = manager.bucketObj->transform().position() +
                            Vector3{0.0F, PaperTossBuilder::rimHeight - aimBelowRim, 0.0F};
        const Aim aim = aimAt(launcher->launchPoint->transform().position(), bin);
        // The slide is measured from the launcher's defaults, as a press resets it to them: 10
        // degrees over the default side angle is a tenth of the screen width to the right.
        slideTo_ = {centre.x + (aim.side - launcher->defaultRotation) / degreesPerScreen *
                                   static_cast<float>(screen.width),
                    centre.y + (aim.force - launcher->defaultForce) / forcePerScreen *
                                   static_cast<float>(screen.height)};
        finger.press(centre);
        step_ = Step::Slide;
        return;
    }
    case Step::Slide:
        finger.moveTo(slideTo_);
        step_ = Step::Release;
        return;
    case Step::Release:
        finger.release();
        step_ = Step::Wait;
        return;
    }
}

} // namespace game
