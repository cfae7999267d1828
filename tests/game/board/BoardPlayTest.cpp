/*
 * Plays the board minigame from start tap to win and checks its two phases: scrubbing spreads foam
 * until the painted share passes a threshold, then rinsing removes bubbles until few enough
 * remain. Some tests move the finger and let frames run; others set the manager's counters or call
 * its methods directly to reach an exact boundary. Progress is read from the board, the paint
 * counter, the game loop and the saved values. Most tests begin with startLevel(); those that need
 * their own start tap use waitForLevel().
 */
#include "engine/core/Scene.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture.h"
#include "engine/services/ServiceHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bot/Bot.h"
#include "game/minigames/board/CleanFoamBubble.h"
#include "game/minigames/board/PaintChannelCounter.h"
#include "game/minigames/board/SpongeHitNearby.h"
#include "tests/game/board/BoardTestSupport.h"

#include <optional>

namespace {

using board_test::BoardPlay;

// This is a running total, so callers take the difference between two readings.
int pulses(engine::Scene& scene) {
    return scene.system<engine::ServiceHost>().hapticPulses();
}

TEST_F(BoardPlay, ScrubbingThenRinsingWinsOnceAndAdvancesTheBoardAndBackground) {
    startLevel();
    ASSERT_TRUE(scrubUntil([&] { return board.cleaning; })) << board.currentPercentage;
    EXPECT_GE(board.currentPercentage, 79.5F);
    EXPECT_FALSE(board.makingFoam);
    EXPECT_FALSE(board.dirtObject->activeSelf());
    EXPECT_TRUE(board.cleanObject->activeSelf());
    ASSERT_TRUE(scrubUntil([&] { return !board.playing; }))
        << board.currentBubbles << " of " << board.totalBubbles;
    // The rinse does not need the last bubble: at most 4 percent of those counted may be left.
    EXPECT_LE(static_cast<float>(board.currentBubbles), static_cast<float>(board.totalBubbles) * 0.04F);
    EXPECT_FALSE(board.cleaning);
    EXPECT_EQ(loop.currentLevel, 1);
    EXPECT_EQ(harness.store().GetInt("levelBoard", -1), 1);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeClean", -1), 1);
    // The condition never holds, so this scrubs on for its whole limit, and the level must still
    // be 1 afterwards.
    scrubUntil([] { return false; }, 1); // more rinsing after the win reports nothing more
    EXPECT_EQ(loop.currentLevel, 1);
}

TEST_F(BoardPlay, TheRinseStartsSevenTenthsOfASecondAfterTheThresholdWithFoamAllOver) {
    startLevel();
    // havingSomeFun turns false at the threshold, which starts the 0.7 second wait. The checks
    // fall on either side of it, at 0.5 and 0.8 seconds.
    ASSERT_TRUE(scrubUntil([&] { return !board.havingSomeFun; }));
    harness.release();
    const int before = board.totalBubbles;
    harness.seconds(0.5);
    EXPECT_TRUE(board.makingFoam);
    EXPECT_FALSE(board.cleaning);
    harness.seconds(0.3);
    EXPECT_TRUE(board.cleaning);
    // On top of the foam scrubbed up so far, the wait has added more bubbles than there are fill
    // points.
    EXPECT_GT(board.totalBubbles, before + static_cast<int>(board.hitPointsFulfillFoam.size()));
}

// The sponge follows the finger about the screen; a start tap landing on it still starts the level.
TEST_F(BoardPlay, TheStartTapGoesThroughTheSponge) {
    waitForLevel();
    const engine::Vector2 tap{540.0F, 60.0F};
    // Places the sponge exactly on the tap point, so that it would take the tap if it blocked the
    // pointer.
    game::SpongeController::Instance().transform().setPosition({tap.x, tap.y, 0.0F});
    harness.tap(tap);
    EXPECT_TRUE(board.playing);
}

TEST_F(BoardPlay, TheFirstFoamBurstComesOnTheFirstFrameOverTheBoard) {
    startLevel();
    ASSERT_EQ(board.totalBubbles, 0);
    // The press runs its own frame, so the burst is already there, and the upper bound shows that
    // there was only one.
    harness.press(fingerFor(0.0F, 0.0F));
    EXPECT_GT(board.totalBubbles, 0);
    EXPECT_LE(board.totalBubbles, game::BoardManager::bubblesPerBurst);
}

TEST_F(BoardPlay, NoFoamBesideTheBoard) {
    startLevel();
    // The miss is held five times as long as the hit below, so the zero cannot come from too short
    // a touch.
    harness.hold(fingerFor(0.0F, 1.4F), 0.5); // on the tray, past the board's edge
    EXPECT_EQ(board.totalBubbles, 0);
    harness.hold(fingerFor(0.0F, 0.9F), 0.1);
    EXPECT_GT(board.totalBubbles, 0);
}

// A bubble landing where more than three bubble colliders (its own among them) already are goes at
// once and is not counted; up to three it stays and counts.
TEST_F(BoardPlay, ABubbleInACrowdGoesAtOnceUncounted) {
    startLevel();
    const engine::Vector3 at = board.board->transform().position();
    for (int bubble = 1; bubble <= 4; ++bubble) {
        harness.scene().instantiate([&](engine::Scene& s) -> engine::GameObject& {
            engine::GameObject& made = board.cleaningFoam(s);
            // The position is set inside the builder, so the bubble is handed over already in the
            // crowd. The expected counts are 1, 2, 3 and 3: the fourth finds four colliders, its
            // own included.
            made.transform().setPosition(at);
            return made;
        });
        EXPECT_EQ(board.totalBubbles, std::min(bubble, 3)) << bubble;
    }
    // The uncounted bubble is gone from the scene after this frame, which leaves three.
    harness.frame();
    EXPECT_EQ(harness.scene().findObjectsOfType<game::CleanFoamBubble>().size(), 3U);
}

// counted is the number of bubbles at the start, and winningRemoval the first removal that leaves
// at most 4 percent of them.
struct RemovalCase {
    int counted;
    int winningRemoval;
};

struct BoardWinCount : BoardPlay, ::testing::WithParamInterface<RemovalCase> {};

TEST_P(BoardWinCount, TheLevelIsWonWhenAtMostFourPercentRemain) {
    startLevel();
    board.startCleaning();
    // The counts are overwritten after startCleaning(), so they are exactly the case's numbers
    // whatever foam the level had.
    board.totalBubbles = GetParam().counted;
    board.currentBubbles = GetParam().counted;
    // Stops one short of the winning removal, to prove that the level is still running just before
    // the boundary.
    for (int removal = 1; removal < GetParam().winningRemoval; ++removal) {
        board.bubbleRemoved();
    }
    EXPECT_TRUE(board.playing);
    board.bubbleRemoved();
    EXPECT_FALSE(board.playing);
    EXPECT_FALSE(board.cleaning);
    harness.frame();
    EXPECT_EQ(loop.currentLevel, 1);
}

// Of 100, four may stay, so removal 96 wins. Of 24 the limit is 0.96, so even one bubble is too
// many and all must go. A single bubble has to be removed as well.
INSTANTIATE_TEST_SUITE_P(Counts, BoardWinCount,
                         ::testing::Values(RemovalCase{100, 96}, RemovalCase{24, 24}, RemovalCase{1, 1}));

// round is the number of decimals shown, and endsFoam tells whether the ratio ends the scrubbing
// phase.
struct PercentCase {
    float ratio;
    int round;
    const char* shown;
    bool endsFoam;
};

struct BoardPercent : BoardPlay, ::testing::WithParamInterface<PercentCase> {};

TEST_P(BoardPercent, ThePercentageIsTruncatedAndOnlyAFullThresholdEndsTheFoam) {
    startLevel();
    game::PaintChannelCounter& counter = game::PaintChannelCounter::Instance();
    counter.round = GetParam().round;
    counter.OutputRatio(GetParam().ratio);
    EXPECT_EQ(counter.cachedText->text(), GetParam().shown);
    EXPECT_EQ(board.havingSomeFun, !GetParam().endsFoam);
}

// The threshold is 79.5. A share of 79.49 percent is cut to 79.4 and goes on, where rounding would
// have shown 79.5 and ended the phase early; 79.51 is cut to 79.5 and ends it. Ratios outside 0 to
// 1 are clamped, and whole numbers are shown without decimals.
INSTANTIATE_TEST_SUITE_P(
    Ratios, BoardPercent,
    ::testing::Values(PercentCase{0.7949F, 1, "79.4%", false}, PercentCase{0.7951F, 1, "79.5%", true},
                      PercentCase{0.12345F, 2, "12.34%", false}, PercentCase{0.5F, -1, "50%", false},
                      PercentCase{1.7F, 1, "100%", true}, PercentCase{-0.3F, 1, "0%", false}));

TEST_F(BoardPlay, ThePixelOutputShowsTheCountOfTheChannel) {
    startLevel();
    game::PaintChannelCounter& counter = game::PaintChannelCounter::Instance();
    counter.output = game::PaintChannelCounter::OutputType::Pixels;
    harness.press(fingerFor(0.0F, 0.0F));
    harness.frames(3);
    const engine::ChannelCounts counts = engine::ChannelCounts::of(counter.counters);
    // Painting lowers alpha, so the pixels no longer at full alpha are the painted ones. There
    // must be some, or the text comparison would prove little.
    ASSERT_GT(counts.total - counts.full[3], 0);
    EXPECT_EQ(counter.cachedText->text(), std::to_string(counts.total - counts.full[3]) + "%");
    // The cast makes a value outside the named channels. The finger is still down, yet text and
    // percentage must stay as they were.
    counter.channel = static_cast<game::PaintChannelCounter::ChannelType>(9); // unknown: nothing happens
    const float before = board.currentPercentage;
    harness.frames(3);
    EXPECT_EQ(counter.cachedText->text(), std::to_string(counts.total - counts.full[3]) + "%");
    EXPECT_EQ(board.currentPercentage, before);
}

TEST_F(BoardPlay, TheBarRunsFromFifteenToItsFullWidthAndNoFurther) {
    startLevel();
    board.updatePercentage(0.0F);
    EXPECT_FLOAT_EQ(board.scale->sizeDelta.x, 15.0F);
    board.updatePercentage(50.0F);
    // Halfway between 15 and a full width of 300 is 15 + 0.5 * 285 = 157.5.
    EXPECT_FLOAT_EQ(board.scale->sizeDelta.x, 157.5F);
    board.havingSomeFun = true;
    board.updatePercentage(250.0F);
    EXPECT_FLOAT_EQ(board.scale->sizeDelta.x, board.scaleSize);
    EXPECT_FLOAT_EQ(board.scale->sizeDelta.y, board.scaleY);
    board.updatePercentage(10.0F); // never falls within a level
    EXPECT_FLOAT_EQ(board.scale->sizeDelta.x, board.scaleSize);
}

// A lifted finger ends the stroke: pressing again elsewhere paints no line between the two places.
TEST_F(BoardPlay, ARePressElsewhereDrawsNoLineAcrossTheBoard) {
    startLevel();
    harness.hold(fingerFor(0.0F, -0.8F), 0.3);
    // The finger is up for this time; without the break the second touch could be joined to the
    // first.
    harness.seconds(0.3);
    harness.hold(fingerFor(0.0F, 0.8F), 0.3);
    const engine::Texture& texture = *board.board->getComponent<engine::PaintableTexture>()->texture();
    // The strokes at -0.8 and 0.8 lie at (1 - 0.8) / 2 = 0.1 and (1 + 0.8) / 2 = 0.9 of the
    // texture's width, and the middle is far from both. Unpainted pixels keep alpha 255.
    EXPECT_LT(texture.getPixel(texture.width() / 10, texture.height() / 2).a, 255); // both ends painted
    EXPECT_LT(texture.getPixel(texture.width() * 9 / 10, texture.height() / 2).a, 255);
    EXPECT_EQ(texture.getPixel(texture.width() / 2, texture.height() / 2).a, 255); // nothing between
}

TEST_F(BoardPlay, AfterAPauseTheFirstHitComesAtOnce) {
    startLevel();
    harness.seconds(1.0);
    auto& painter = *harness.scene().findObjectOfType<game::SpongeHitNearby>();
    EXPECT_GE(painter.current, 1.0F); // it kept growing while the sponge was up
    const engine::ChannelCounts before =
        engine::ChannelCounts::of(game::PaintChannelCounter::Instance().counters);
    harness.press(fingerFor(0.3F, 0.3F));
    harness.frame();
    // The time saved up exceeded the interval, so a hit was due at once; falling below the
    // interval again shows that it was spent, and the changed counts show that it painted.
    EXPECT_LT(painter.current, painter.interval);
    EXPECT_NE(engine::ChannelCounts::of(game::PaintChannelCounter::Instance().counters), before);
}

TEST_F(BoardPlay, HapticsTickWhilePressedInPlayAndHonourTheSwitch) {
    waitForLevel();
    int before = pulses(harness.scene());
    harness.press(fingerFor(0.0F, 0.0F)); // the start tap
    harness.seconds(1.0);
    harness.release();
    // One second of holding gives about ten pulses; the range leaves room for where the first and
    // last ones fall.
    const int ticks = pulses(harness.scene()) - before;
    EXPECT_GE(ticks, 8);
    EXPECT_LE(ticks, 11);
    // A stored 1 switches vibration off, so the same hold must add nothing.
    harness.store().SetInt("vibration", 1);
    before = pulses(harness.scene());
    harness.hold(fingerFor(0.0F, 0.0F), 1.0);
    EXPECT_EQ(pulses(harness.scene()), before);
}

TEST_F(BoardPlay, ABoardIndexBeyondTheBoardsAndABackgroundBeyondTheRoomsFallBackToTheFirst) {
    // Both indexes are set before the level starts, because the start is where they are checked
    // against the lists.
    board.levelBoard = 7;
    board.levelPlaygroundType = 5;
    startLevel();
    EXPECT_EQ(board.levelBoard, 0);
    EXPECT_TRUE(board.tools[0]->activeSelf());
    EXPECT_TRUE(board.playgroundType[0]->activeSelf());
    EXPECT_FALSE(board.playgroundType[1]->activeSelf());
    board.startCleaning();
    // With one bubble counted, removing it is enough to win.
    board.totalBubbles = board.currentBubbles = 1;
    board.bubbleRemoved();
    // The board index was put back to 0, so the win stores 1 for it, while the background is
    // stored as 0.
    EXPECT_EQ(harness.store().GetInt("backgroundTypeClean", -1), 0);
    EXPECT_EQ(harness.store().GetInt("levelBoard", -1), 1);
}

TEST_F(BoardPlay, BoardsAndBackgroundsWrapOnTheirOwnCounts) {
    board.levelBoard = 2;
    board.levelPlaygroundType = 1;
    board.playgroundType.pop_back(); // two backgrounds against three boards
    startLevel();
    // From board 2 and background 1, three wins give boards 0, 1, 2 and backgrounds 0, 1, 0: each
    // index wraps at the length of its own list.
    for (const auto& [boardIndex, background] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 0}}) {
        // A win clears playing, so it is set again for each round.
        board.playing = true;
        board.miniGameCompleted();
        EXPECT_EQ(harness.store().GetInt("levelBoard", -1), boardIndex);
        EXPECT_EQ(harness.store().GetInt("backgroundTypeClean", -1), background);
    }
}

TEST_F(BoardPlay, TheNextLevelHasAFreshBoardOnlyItsToolAndNoFoamLeft) {
    // Limits the loop to this minigame, so that the level after Continue is a board again.
    loop.playOnly(game::Board);
    startLevel();
    ASSERT_TRUE(scrubUntil([&] { return !board.playing; }));
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 5.0));
    tapButton("ContinueButton");
    ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 20.0));
    harness.seconds(1.0);
    EXPECT_EQ(board.currentPercentage, 0.0F);
    EXPECT_EQ(board.totalBubbles, 0);
    EXPECT_TRUE(harness.scene().findObjectsOfType<game::CleanFoamBubble>(true).empty());
    const engine::ChannelCounts counts =
        engine::ChannelCounts::of(game::PaintChannelCounter::Instance().counters);
    // All pixels are back at full alpha, so no paint has come over from the last level.
    EXPECT_EQ(counts.full[3], counts.total);
    for (std::size_t tool = 0; tool < board.tools.size(); ++tool) {
        EXPECT_EQ(board.tools[tool]->activeSelf(), static_cast<int>(tool) == board.levelBoard) << tool;
    }
    EXPECT_TRUE(board.dirtObject->activeSelf());
    EXPECT_FALSE(board.cleanObject->activeSelf());
}

TEST_F(BoardPlay, TheBotWinsThroughTheFingerOnly) {
    waitForLevel();
    game::Bot bot(harness.scene());
    std::optional<game::Bot::Level> finished;
    ASSERT_TRUE(harness.runUntil(
        [&] {
            // The condition also does the driving: the bot takes one step each time it is asked,
            // and a finished level is kept in finished for the checks below.
            bot.step();
            finished = bot.takeFinishedLevel();
            return finished.has_value();
        },
        120.0));
    EXPECT_EQ(finished->miniGame, game::Board);
    EXPECT_EQ(finished->outcome, game::Bot::Outcome::Won);
}

} // namespace
