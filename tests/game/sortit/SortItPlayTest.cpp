/*
 * Plays the sort-it game end to end, with screen taps on a full game, and checks the solver on its
 * own at the end. A test first reaches the waiting phase, sets a level and prepares it again, then
 * starts it with a tap. Moves found by the solver from the current tubes are replayed as pairs of
 * taps, and the results are read from the manager, the game loop and the settings store. Tube
 * contents change at the moment of a tap while the ball is still flying, so checks of position
 * have to wait and checks of counts do not.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "game/bot/Bot.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/inactive/sortit/SortItBall.h"
#include "game/minigames/inactive/sortit/SortItBot.h"
#include "game/minigames/inactive/sortit/SortItManager.h"
#include "game/minigames/inactive/sortit/SortItSolver.h"
#include "game/minigames/inactive/sortit/SortItTube.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <numeric>
#include <optional>

namespace {

using game::MiniGamesManager;
using game::SortItManager;
using game::SortItSolver;
using game::SortItTube;
using Phase = MiniGamesManager::Phase;

// The harness is declared first, so the game is built before the two references to its singletons
// are bound.
struct SortItPlay : ::testing::Test {
    testing_support::GameHarness harness;
    MiniGamesManager& loop = MiniGamesManager::Instance();
    SortItManager& sortIt = SortItManager::Instance();

    void SetUp() override { loop.playOnly(game::SortIt); }

    // Reaches a sort-it level at this level, prepared again so it takes effect.
    void waitForLevel(int level) {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        ASSERT_EQ(loop.currentMiniGame, game::SortIt);
        sortIt.level = level;
        loop.prepareMiniGame();
        harness.seconds(1.0);
    }

    // The start tap lands beside the tubes, so it lifts nothing.
    void startLevel(int level = 0) {
        waitForLevel(level);
        harness.tap({20.0F, 20.0F});
        ASSERT_TRUE(sortIt.playing);
        ASSERT_FALSE(sortIt.ballSelected);
    }

    SortItTube& tube(int index) { return *sortIt.tubes.at(static_cast<std::size_t>(index)); }

    void tapTube(int index) {
        // Aims at the second slot of the tube and not at a ball, so the same tap also works on an
        // empty tube.
        const auto* camera = engine::Camera::main(harness.scene());
        const engine::Vector3 at =
            camera->worldToScreenPoint(tube(index).positions[1]->transform().position());
        harness.tap({at.x, at.y});
    }

    // The first tap lifts the top ball and the second drops it. No wait for the flight is needed,
    // since the tubes' contents are up to date at once.
    void move(SortItSolver::Move m) {
        tapTube(m.from);
        tapTube(m.to);
    }

    // Solves from the tubes as they stand now, so it has to be called after the level has started.
    // A failed search is reported and gives an empty list; EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    std::vector<SortItSolver::Move> solution() {
        const auto moves = SortItSolver(game::SortItBot::readTubes(), sortIt.numberOfTubesToFill).solve();
        EXPECT_TRUE(moves.has_value());
        return moves.value_or(std::vector<SortItSolver::Move>{});
    }

    // Counts over a half-open range: ballsIn(3, 5) covers tubes 3 and 4.
    int ballsIn(int first, int last) {
        int balls = 0;
        for (int i = first; i < last; ++i) {
            balls += tube(i).ballsInside;
        }
        return balls;
    }
};

TEST_F(SortItPlay, LevelZeroFillsTheFirstThreeTubesAndLeavesTwoEmpty) {
    startLevel(0);
    ASSERT_EQ(sortIt.tubes.size(), 5U);
    EXPECT_EQ(sortIt.numberOfTubesToFill, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tube(i).ballsInside, 4);
        EXPECT_FALSE(tube(i).completed);
    }
    EXPECT_EQ(ballsIn(3, 5), 0);
    EXPECT_EQ(harness.scene().findObjectsOfType<game::SortItBall>().size(), 12U);
}

// This level has the same 3 colours and 5 tubes as level 0, but here the last two tubes must not
// both start empty.
TEST_F(SortItPlay, LevelNineSpreadsTwelveBallsOverAllFiveTubes) {
    startLevel(9);
    ASSERT_EQ(sortIt.tubes.size(), 5U);
    EXPECT_EQ(ballsIn(0, 5), 12);
    EXPECT_GT(ballsIn(3, 5), 0);
}

// One row of the level table: colors is the number of tubes to fill, with 4 balls each, and tubes
// counts the spare ones too.
struct LevelCase {
    int level;
    int colors;
    int tubes;
};

struct SortItLevels : SortItPlay, ::testing::WithParamInterface<LevelCase> {};

TEST_P(SortItLevels, EachLevelHasItsTubesAndNeverStartsWithAFinishedOne) {
    const LevelCase c = GetParam();
    waitForLevel(c.level);
    // Preparing twenty times gives a deal that differs between runs more chances to break a rule.
    // The manager is called directly, so the loop stays in its waiting phase.
    for (int again = 0; again < 20; ++again) {
        sortIt.prepareMiniGame();
        ASSERT_EQ(static_cast<int>(sortIt.tubes.size()), c.tubes);
        EXPECT_EQ(sortIt.numberOfTubesToFill, c.colors);
        EXPECT_EQ(ballsIn(0, c.tubes), 4 * c.colors);
        for (int i = 0; i < c.tubes; ++i) {
            EXPECT_FALSE(SortItSolver::finished(game::SortItBot::readTubes()[static_cast<std::size_t>(i)]));
        }
        // Sorting puts equal colours side by side, where adjacent_find sees them: {2, 0, 2}
        // becomes {0, 2, 2}.
        std::vector<int> colors = sortIt.ballColorInUse;
        std::sort(colors.begin(), colors.end());
        EXPECT_EQ(std::adjacent_find(colors.begin(), colors.end()), colors.end()) << "colours in play differ";
    }
}

// Levels 0, 3, 5 and 9 have two spare tubes, and levels 4, 6, 8 and 10 have three. Levels 4 and 5
// share 4 colours and differ in just that.
INSTANTIATE_TEST_SUITE_P(Table, SortItLevels,
                         ::testing::Values(LevelCase{0, 3, 5}, LevelCase{3, 4, 6}, LevelCase{4, 4, 7},
                                           LevelCase{5, 4, 6}, LevelCase{6, 5, 8}, LevelCase{8, 5, 8},
                                           LevelCase{9, 3, 5}, LevelCase{10, 5, 8}));

TEST_F(SortItPlay, ATapLiftsTheTopBallAndAnotherTubeTakesIt) {
    startLevel(0);
    // Read before the tap, because lifting takes the ball out of the tube and leaves 3 inside.
    const int top = tube(0).whichBall[3];
    tapTube(0);
    ASSERT_TRUE(sortIt.ballSelected);
    EXPECT_EQ(tube(0).ballsInside, 3);
    EXPECT_EQ(sortIt.whichTubeSelected.get(), &tube(0));
    tapTube(4);
    EXPECT_FALSE(sortIt.ballSelected) << "dropping clears the lifted ball at once";
    EXPECT_EQ(tube(4).ballsInside, 1);
    EXPECT_EQ(tube(4).whichBall[0], top);
    // The ball already belongs to slot 0 of tube 4 but is still flying there, so its position is
    // compared after it stops.
    game::SortItBall& ball = *tube(4).balls[0];
    ASSERT_TRUE(harness.runUntil([&] { return !ball.moving(); }, 3.0));
    EXPECT_LT(
        engine::Vector3::distance(ball.transform().position(), tube(4).positions[0]->transform().position()),
        1e-4F);
}

// At level 0 tube 1 already holds 4 balls. The drop is refused, the selection is cleared all the
// same, and the ball returns to slot 3 of tube 0.
TEST_F(SortItPlay, AFullTubeSendsTheLiftedBallBackToItsOwnTube) {
    startLevel(0);
    tapTube(0);
    tapTube(1);
    EXPECT_FALSE(sortIt.ballSelected);
    EXPECT_EQ(tube(1).ballsInside, 4);
    EXPECT_EQ(tube(0).ballsInside, 4);
    game::SortItBall& ball = *tube(0).balls[3];
    ASSERT_TRUE(harness.runUntil([&] { return !ball.moving(); }, 3.0));
    EXPECT_LT(
        engine::Vector3::distance(ball.transform().position(), tube(0).positions[3]->transform().position()),
        1e-4F);
}

TEST_F(SortItPlay, TheWinIsDecidedOnTheLastDropAndAdvancesTheStoredCounters) {
    // Starts from the last background as well as the last level, so one win shows both counters
    // wrapping. Both are set before startLevel prepares the level.
    harness.store().SetInt("backgroundTypeSortIt", 2);
    sortIt.levelPlaygroundType = 2;
    startLevel(10);
    const auto moves = solution();
    ASSERT_FALSE(moves.empty());
    // Plays all moves but the last. The condition is written as i + 1 because size() is unsigned
    // and subtracting from it could wrap.
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        move(moves[i]);
        ASSERT_EQ(loop.phase(), Phase::Playing);
    }
    move(moves.back());
    EXPECT_EQ(loop.phase(), Phase::Won);
    const SortItTube& last = tube(moves.back().to);
    EXPECT_TRUE(last.balls[3]->moving()) << "the last ball is still on its way";
    EXPECT_FALSE(sortIt.playing);
    EXPECT_FALSE(sortIt.prepared);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(harness.store().GetInt("levelSortIt", -1), 0) << "after level 10 comes level 0";
    EXPECT_EQ(harness.store().GetInt("backgroundTypeSortIt", -1), 0) << "the backgrounds wrap";
    EXPECT_EQ(loop.currentLevel, 1);
}

TEST_F(SortItPlay, AFinishedTubeIgnoresTaps) {
    startLevel(0);
    const auto moves = solution();
    std::size_t played = 0;
    // Stops right after the move that finishes a tube, so that move's target is the finished one.
    // No level starts with a finished tube, so at least one move has been played and played - 1 is
    // a valid index.
    while (played < moves.size() && !sortIt.anyTubeCompleted()) {
        move(moves[played++]);
    }
    ASSERT_LT(played, moves.size()) << "a tube is finished before the level is won";
    const int finished = moves[played - 1].to;
    ASSERT_TRUE(tube(finished).completed);
    tapTube(finished);
    EXPECT_FALSE(sortIt.ballSelected);
    EXPECT_EQ(tube(finished).ballsInside, 4);
}

TEST_F(SortItPlay, LevelsAdvanceByOneAndKeepTheirStoredValue) {
    startLevel(3);
    for (const auto m : solution()) {
        move(m);
    }
    EXPECT_EQ(loop.phase(), Phase::Won);
    EXPECT_EQ(sortIt.level, 4);
    EXPECT_EQ(harness.store().GetInt("levelSortIt", -1), 4);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeSortIt", -1), 1);
}

// The level is left waiting, without a start tap, so the bot has to start it as well as solve it.
TEST_F(SortItPlay, TheBotWinsTheLevel) {
    waitForLevel(8);
    game::Bot bot(harness.scene());
    std::optional<game::Bot::Level> level;
    ASSERT_TRUE(harness.runUntil(
        [&] {
            bot.step();
            level = bot.takeFinishedLevel();
            return level.has_value();
        },
        240.0));
    EXPECT_EQ(level->miniGame, game::SortIt);
    EXPECT_EQ(level->outcome, game::Bot::Outcome::Won);
}

TEST(SortItSolver, FindsLegalMovesToASortedPositionAndRefusesFinishedTubes) {
    const SortItSolver::Tubes start{{0, 1, 0, 1}, {1, 0, 1, 0}, {}, {}};
    auto moves = SortItSolver(start, 2).solve();
    ASSERT_TRUE(moves.has_value());
    SortItSolver::Tubes tubes = start;
    for (const auto m : *moves) {
        ASSERT_TRUE(SortItSolver::legal(tubes, m));
        // The moved ball is read from the end of the source, which stands for its top, so the push
        // has to come before the pop.
        tubes[static_cast<std::size_t>(m.to)].push_back(tubes[static_cast<std::size_t>(m.from)].back());
        tubes[static_cast<std::size_t>(m.from)].pop_back();
    }
    EXPECT_TRUE(SortItSolver::solved(tubes, 2));
    // Refused in turn: taking from a finished tube, dropping on a finished one, and dropping on a
    // full mixed one even where the colour occurs in it.
    EXPECT_FALSE(SortItSolver::legal({{2, 2, 2, 2}, {}}, {0, 1}));
    EXPECT_FALSE(SortItSolver::legal({{1}, {2, 2, 2, 2}}, {0, 1}));
    EXPECT_FALSE(SortItSolver::legal({{1}, {1, 2, 1, 2}}, {0, 1}));
}

} // namespace
