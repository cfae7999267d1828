// A mouse drag in the window must drive the Railvex lever exactly as the test harness's drag does:
// both go through the same engine input calls.
#include "engine/core/GameObject.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "platform/sdl/SdlInput.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

struct Lever {
    float force = 0.0F;
    engine::Quaternion rotation;
};

// A harness on a 540 x 960 point window drawn at two pixels a point, so the screen is its 1080 x 1920.
class MouseOnWindow {
public:
    explicit MouseOnWindow(testing_support::GameHarness& harness) : harness_(harness) {}

    void send(Uint32 type, Vector2 at) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(at.x / 2.0F);
        const int y = static_cast<int>((1920.0F - at.y) / 2.0F);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
        }
        sdl_.handle(e, box_, harness_.scene().input());
        harness_.frame();
    }

    // The same frames as GameHarness::drag, with window events for the finger.
    void drag(Vector2 from, Vector2 to, double simulated) {
        send(SDL_MOUSEBUTTONDOWN, from);
        const int steps = static_cast<int>(simulated * 60.0);
        for (int i = 1; i <= steps; ++i) {
            send(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        harness_.frames(2);
        send(SDL_MOUSEBUTTONUP, to);
    }

private:
    testing_support::GameHarness& harness_;
    platform::DrawableScreen box_{540, 960, 1080, 1920};
    platform::SdlInput sdl_;
};

Lever leverAfterDrag(bool throughWindow) {
    testing_support::GameHarness harness;
    auto& loop = game::MiniGamesManager::Instance();
    auto& train = game::RailvexManager::Instance();
    EXPECT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
    harness.seconds(1.0);
    harness.tap({540.0F, 864.0F});
    EXPECT_TRUE(train.playing());
    // Half a lever: a fifth of the screen's height is the whole range. Whole pixels in both spaces.
    const Vector2 from{540.0F, 700.0F};
    const Vector2 to{540.0F, 892.0F};
    if (throughWindow) {
        MouseOnWindow(harness).drag(from, to, 0.2);
    } else {
        harness.drag(from, to, 0.2);
    }
    harness.seconds(0.5);
    return {train.force,
            train.leverObject ? train.leverObject->transform().localRotation() : engine::Quaternion{}};
}

TEST(RailvexMouse, AWindowDragMovesTheLeverExactlyAsAHarnessDrag) {
    const Lever harness = leverAfterDrag(false);
    const Lever window = leverAfterDrag(true);
    EXPECT_NEAR(harness.force, 0.5F, 0.02F);
    // The same pixels reach the lever; only the order of the float sums may differ.
    EXPECT_FLOAT_EQ(window.force, harness.force);
    EXPECT_NEAR(engine::Quaternion::angle(window.rotation, harness.rotation), 0.0F, 0.01F);
}

} // namespace
