#include "game/minigames/plank/PlankBot.h"

#include "engine/input/Screen.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/plank/Plank.h"
#include "game/minigames/plank/PlankManager.h"

namespace game::plank {

namespace {
// One physics step of growth: the release is seen a step after it is decided.
constexpr float stepOfGrowth = 0.02F * 1.75F;
constexpr int ignoredPressFrames = 3;
} // namespace

void PlankBot::play(BotFinger& finger) {
    const PlankManager& manager = PlankManager::Instance();
    const auto* plank = manager.plankInMaking();
    const bool atGap = manager.canCreatePlank && manager.makingPlank && plank != nullptr;
    if (!finger.held()) {
        heldFrames_ = 0;
        if (atGap && plank->currentScaleY == 0.0F) {
            const engine::Screen& screen = finger.screen();
            finger.press({static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.4F});
        }
        return;
    }
    ++heldFrames_;
    // A press the level did not take (still part of the start tap) is lifted and made again.
    const bool notTaken = !manager.startedPlank && heldFrames_ > ignoredPressFrames;
    const bool grownEnough =
        plank != nullptr && plank->currentScaleY >= (plank->minY + plank->maxY) * 0.5F - stepOfGrowth;
    if (!atGap || grownEnough || notTaken) {
        finger.release();
    }
}

} // namespace game::plank
