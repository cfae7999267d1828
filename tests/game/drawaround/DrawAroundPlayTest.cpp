/*
 * Plays the drawing minigame through a simulated game and checks how a held finger, the pencil and
 * the strokes of a picture work together. The fixture restricts the loop to this minigame, waits
 * for its start screen, sets level and background and prepares again. Tests then press one fixed
 * point and let frames run: progress is read from the stroke's relative position, the current
 * stroke index and the loop's phase. The later tests win a level and look at the stored progress,
 * the next drawing and the bot's result.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/store/SettingsStore.h"
#include "game/bot/Bot.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/inactive/drawaround/DrawAroundLevel.h"
#include "game/minigames/inactive/drawaround/DrawAroundManager.h"
#include "game/minigames/inactive/drawaround/DrawAroundPaint.h"
#include "game/minigames/inactive/drawaround/DrawingInstance.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using game::DrawAroundLevel;
using game::DrawAroundManager;
using game::MiniGamesManager;
using Phase = MiniGamesManager::Phase;

// The managers are shared instances, fetched after the harness member is declared and so after it
// is constructed. Keep that order, since members initialise from top to bottom.
struct DrawAroundPlay : ::testing::Test {
    testing_support::GameHarness harness;
    MiniGamesManager& loop = MiniGamesManager::Instance();
    DrawAroundManager& draw = DrawAroundManager::Instance();
    const engine::Vector2 paper{540.0F, 800.0F};

    void SetUp() override { loop.playOnly(game::DrawAround); }

    // The level is written straight to the manager once the loop is waiting, so a second prepare
    // is needed to build the drawing from it. A failed ASSERT here leaves just this helper, and
    // the calling test goes on.
    void waitForLevel(int level, int background = 0) {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        ASSERT_EQ(loop.currentMiniGame, game::DrawAround);
        draw.level = level;
        draw.levelPlaygroundType = background;
        loop.prepareMiniGame();
        harness.seconds(1.0);
    }

    void startLevel(int level = 0, int background = 0) {
        waitForLevel(level, background);
        harness.tap(paper);
        ASSERT_TRUE(draw.playing);
    }

    DrawAroundLevel& drawing() { return *draw.currentDrawing(); }
    engine::SplineFollower& stroke(int n) {
        return *drawing().splineControllers.at(static_cast<std::size_t>(n));
    }

    // Collects the guides (shadow true) or the paintable parts (shadow false), skipping objects
    // already marked for destruction so that a replaced drawing does not count.
    std::vector<game::DrawAroundPaint*> parts(bool shadow) {
        std::vector<game::DrawAroundPaint*> found;
        for (auto* part : harness.scene().findObjectsOfType<game::DrawAroundPaint>(true)) {
            if (part->shadow == shadow && !part->gameObject().destroyPending()) {
                found.push_back(part);
            }
        }
        return found;
    }
};

// The finger stays down across the change of stroke. While the pencil is still gliding, the second
// stroke must remain at exactly 0; once it arrives, painting has to resume within 0.2 s without a
// new press.
TEST_F(DrawAroundPlay, HoldingWhileThePencilGlidesPaintsNothingUntilItArrives) {
    startLevel();
    harness.press(paper);
    ASSERT_TRUE(harness.runUntil([&] { return drawing().currentSpline == 1; }, 8.0));
    ASSERT_TRUE(draw.chasePencil) << "the pencil glides from the end of the first stroke to the second";
    harness.frames(3);
    EXPECT_FALSE(draw.painting);
    EXPECT_FALSE(draw.pencilPanting);
    EXPECT_EQ(stroke(1).relativePosition(), 0.0F);
    ASSERT_TRUE(harness.runUntil([&] { return !draw.chasePencil; }, 3.0));
    ASSERT_TRUE(harness.runUntil([&] { return draw.pencilPanting; }, 0.2)) << "the finger still held paints";
    harness.seconds(0.2);
    EXPECT_GT(stroke(1).relativePosition(), 0.0F);
    harness.release();
}

// The 0.4 s hold must end part way along the stroke, otherwise there would be nothing left to
// continue. The position is compared exactly after the pause, so even a tiny drift fails.
TEST_F(DrawAroundPlay, LiftingStopsThePencilAndPressingAgainGoesOnFromThere) {
    startLevel();
    ASSERT_TRUE(harness.runUntil([&] { return !draw.chasePencil; }, 3.0));
    harness.hold(paper, 0.4);
    harness.frames(2);
    EXPECT_FALSE(draw.painting);
    EXPECT_FALSE(draw.pencilPanting);
    const float stopped = stroke(0).relativePosition();
    EXPECT_GT(stopped, 0.0F);
    EXPECT_LT(stopped, 1.0F);
    harness.seconds(0.5);
    EXPECT_EQ(stroke(0).relativePosition(), stopped);
    EXPECT_GT(draw.pencilCurrentYPos, 0.05F) << "the pencil is lifted";
    harness.press(paper);
    harness.seconds(0.1);
    EXPECT_GT(stroke(0).relativePosition(), stopped);
    harness.release();
}

TEST_F(DrawAroundPlay, OnlyTheCurrentStrokeShowsItsGuideAndTakesPaint) {
    startLevel();
    // Run for stroke 0 and again for stroke 1, so it proves both that the new stroke is switched
    // on and that the previous one is switched off.
    auto check = [&](int current) {
        for (auto* guide : parts(true)) {
            for (auto* renderer : guide->gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
                ASSERT_EQ(renderer->enabled(), guide->number == current);
            }
        }
        for (auto* part : parts(false)) {
            EXPECT_EQ(part->gameObject().getComponent<engine::PaintableTexture>()->enabled(),
                      part->number == current);
        }
    };
    check(0);
    harness.press(paper);
    ASSERT_TRUE(harness.runUntil([&] { return drawing().currentSpline == 1; }, 8.0));
    check(1);
    harness.release();
    for (auto* part : parts(false)) {
        if (part->number == 0) {
            EXPECT_GT(part->gameObject().getComponent<engine::PaintableTexture>()->counts().full[3], 500)
                << "the first stroke is painted";
        }
    }
}

// Level 2 with background 2 is the wrapping case: both stored values return to 0, whereas the next
// test goes from 0 to 1. The win must also reset the stroke index and count each stroke as one
// painting.
TEST_F(DrawAroundPlay, TheLastStrokeWinsAndTheLevelWrapsAtTheNumberOfBackgrounds) {
    startLevel(2, 2);
    const int strokes = drawing().strokeCount();
    harness.press(paper);
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() == Phase::Won; }, 20.0));
    harness.release();
    EXPECT_EQ(drawing().currentSpline, 0);
    EXPECT_EQ(draw.numberOfPaintings, strokes);
    EXPECT_FALSE(draw.playing);
    EXPECT_FALSE(draw.prepared);
    EXPECT_EQ(harness.store().GetInt("levelDrawAround", -1), 0);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeDrawAround", -1), 0);
    EXPECT_EQ(loop.currentLevel, 1);
}

TEST_F(DrawAroundPlay, ANewLevelGetsAFreshPaperAndTheNextDrawing) {
    startLevel(0, 0);
    harness.press(paper);
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() == Phase::Won; }, 20.0));
    harness.release();
    EXPECT_EQ(draw.level, 1);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeDrawAround", -1), 1);
    loop.prepareMiniGame();
    // One frame lets the old drawing disappear before the instances are counted.
    harness.frame();
    EXPECT_EQ(harness.scene().findObjectsOfType<game::DrawingInstance>().size(), 1U);
    EXPECT_EQ(draw.currentDrawing()->level, 1);
    EXPECT_EQ(draw.currentDrawing()->splineControllers.at(0)->relativePosition(), 0.0F);
}

// The bot is stepped once per check until it reports a finished level, with 40 s as the limit. The
// result is kept outside the lambda because it is examined after the wait ends.
TEST_F(DrawAroundPlay, TheBotDrawsThePictureToTheEnd) {
    waitForLevel(1, 1);
    game::Bot bot(harness.scene());
    std::optional<game::Bot::Level> level;
    ASSERT_TRUE(harness.runUntil(
        [&] {
            bot.step();
            level = bot.takeFinishedLevel();
            return level.has_value();
        },
        40.0));
    EXPECT_EQ(level->miniGame, game::DrawAround);
    EXPECT_EQ(level->outcome, game::Bot::Outcome::Won);
}

} // namespace
