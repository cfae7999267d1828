/*
 * Checks the frame rate label, first as plain text computed from a frame's length and then on a
 * live counter that switches to a pause text when the time scale changes.
 */
#include "game/flow/Fps.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameHarness;

TEST(FpsTest, TheLabelIsTheRoundedRateOfTheLastFrame) {
    struct Case {
        float frameSeconds;
        const char* label;
    };
    // Halves go to the even number: 2 s is a rate of 0.5 and shows 0, 0.4 s is 2.5 and shows 2. A
    // frame of zero length gives 0 instead of a division by zero.
    for (const Case c : {Case{1.0F / 60.0F, "FPS :60"}, Case{1.0F / 29.6F, "FPS :30"}, Case{2.0F, "FPS :0"},
                         Case{0.4F, "FPS :2"}, Case{0.0F, "FPS :0"}}) {
        EXPECT_EQ(game::Fps::label(c.frameSeconds), c.label) << c.frameSeconds;
    }
}

TEST(FpsTest, TheCounterShowsTheRateAndPauseWhileTimeRunsAtAnotherSpeed) {
    // Leaves the game out, so the label built here is driven by this counter alone.
    GameHarness harness({.buildGame = false});
    engine::Scene& scene = harness.scene();
    engine::Canvas& canvas = engine::Ui::createCanvas(scene, "FpsCanvas");
    engine::Text& label =
        engine::Ui::createText(canvas.transform(), "FpsLabel", engine::Ui::stretch(), "", 20.0F);
    label.gameObject().addComponent<game::Fps>().text = label;
    scene.awakePending();
    harness.seconds(0.2);
    EXPECT_EQ(label.text(), "FPS :60");
    scene.clock().setTimeScale(0.5F);
    EXPECT_TRUE(harness.runUntil([&] { return label.text() == "Pause"; }, 1.5));
    scene.clock().setTimeScale(1.0F);
    EXPECT_TRUE(harness.runUntil([&] { return label.text() == "FPS :60"; }, 1.5));
}

} // namespace
