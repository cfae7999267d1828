/*
 * Checks the order in which mini-games come up, the level counter and the coins paid for a win. An
 * order is a string with one digit per position, giving the mini-game played there. The store
 * keeps the position under "currentMiniGame", while the loop's field of the same name holds the id
 * found at that position, so the two can differ. A level goes from start through completed or
 * failed to finished, and only then does continuing or retrying prepare the next one.
 */
#include "engine/store/SettingsStore.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using game::MiniGamesManager;
using testing_support::GameHarness;

// Drives the loop's own operations: these tests are about the rotation, not about playing.
struct RotationTest : ::testing::Test {
    GameHarness harness;
    MiniGamesManager& loop = MiniGamesManager::Instance();

    void SetUp() override { harness.seconds(1.1); } // the first prepare runs after 1 s

    // The win is counted at once, but the finished state comes later, and continueGame has to wait
    // for it. A failed ASSERT leaves only this helper, not the calling test.
    void winLevel() {
        loop.startMiniGame();
        loop.miniGameCompleted();
        ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 3.0));
        loop.continueGame();
    }

    std::vector<int> playedIds(int levels) {
        std::vector<int> ids;
        for (int i = 0; i < levels; ++i) {
            // Noted before the win, because continuing already moves the loop to the next id.
            ids.push_back(loop.currentMiniGame);
            winLevel();
        }
        return ids;
    }
};

TEST_F(RotationTest, FreshStoreStartsAtLevelOnePositionZero) {
    EXPECT_EQ(loop.currentLevel, 0);
    EXPECT_EQ(loop.currentMiniGame, 0);
    EXPECT_EQ(loop.totalMiniGames, 9);
    EXPECT_EQ(harness.store().GetInt("currentMiniGame", 0), 0);
    EXPECT_TRUE(loop.waitingToPlayMiniGame());
}

TEST_F(RotationTest, DefaultOrderRunsItsNineMiniGamesThenStartsOver) {
    loop.newOrderGA("012345768");
    // SetUp has already prepared a level under the earlier order, so the new order needs a fresh
    // prepare to take effect.
    loop.prepareMiniGame();
    // Positions 6 and 7 hold 7 and 6, so 7 is played first. The tenth level wraps round to
    // position 0, while the level counter goes on to 10.
    EXPECT_EQ(playedIds(10), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 6, 8, 0}));
    EXPECT_EQ(harness.store().GetInt("currentLevel", 0), 10);
}

TEST_F(RotationTest, NineMarksASlotThatIsPassedOver) {
    loop.newOrderGA("0019");
    loop.prepareMiniGame();
    // Positions 0 to 2 give 0, 0, 1; the 9 at position 3 is skipped, and the search wraps to
    // position 0 for the last two.
    EXPECT_EQ(playedIds(5), (std::vector<int>{0, 0, 1, 0, 0}));
}

TEST_F(RotationTest, OrdersOfWrongLengthAreIgnored) {
    // A valid order of five sets the state that the bad ones, 3 and 21 characters long, must leave
    // as it is.
    loop.newOrderGA("01234");
    for (const std::string bad : {"012", "012345678901234567890"}) {
        loop.newOrderGA(bad);
        EXPECT_EQ(loop.totalMiniGames, 5) << bad;
        EXPECT_EQ(harness.store().GetInt("totalMiniGames", 9), 5) << bad;
        EXPECT_EQ(loop.miniGameNewOrder[1], 1) << bad;
    }
}

TEST_F(RotationTest, ANonDigitKeepsThatPositionsEntry) {
    loop.newOrderGA("01a3");
    // The default entry at position 2 is 2, and the letter leaves it there. After "0153" the entry
    // is 5, and the next letter keeps that 5, not the default.
    EXPECT_EQ(loop.miniGameNewOrder[2], 2);
    loop.newOrderGA("0153");
    loop.newOrderGA("01x3");
    EXPECT_EQ(loop.miniGameNewOrder[2], 5);
    EXPECT_EQ(loop.totalMiniGames, 4);
}

TEST_F(RotationTest, AShorterOrderRestartsAPositionPastItsEnd) {
    loop.newOrderGA("012345768");
    // Position 7 exists in the order of nine but not in the order of five that follows, so the
    // loop goes back to position 0, where "43210" holds a 4.
    harness.store().SetInt("currentMiniGame", 7);
    loop.newOrderGA("43210");
    loop.prepareMiniGame();
    EXPECT_EQ(harness.store().GetInt("currentMiniGame", -1), 0);
    EXPECT_EQ(loop.currentMiniGame, 4);
}

TEST_F(RotationTest, AnOrderWithNothingPlayableIsSearchedOnceAndPlaysTheTrainRun) {
    engine::test::LogCapture log;
    // Every slot is to be passed over, so the search has to stop after one round instead of
    // looking for ever.
    loop.newOrderGA("9999");
    loop.prepareMiniGame();
    EXPECT_EQ(loop.currentMiniGame, 0);
    EXPECT_EQ(log.count("rotation has no playable mini-game"), 1);
}

TEST_F(RotationTest, AWinPaysThirtyToSeventyNineCoinsOnContinueOnly) {
    bool saw30 = false;
    bool saw79 = false;
    // If the 50 amounts are equally likely, 150 wins miss both 30 and 79 with a chance of 0.96 to
    // the power 150, about 0.2 %. Seeing either end is enough.
    for (int i = 0; i < 150; ++i) {
        loop.startMiniGame();
        loop.miniGameCompleted();
        ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 3.0));
        // Read after the win and before Continue, so a payout made too early would break the sum
        // below.
        const float before = harness.store().GetFloat("coins0", 0.0F);
        const float won = loop.coinsWon;
        // Going through int and back leaves only whole amounts unchanged.
        ASSERT_EQ(won, static_cast<float>(static_cast<int>(won)));
        ASSERT_GE(won, 30.0F);
        ASSERT_LE(won, 79.0F);
        saw30 |= won == 30.0F;
        saw79 |= won == 79.0F;
        loop.continueGame();
        loop.continueGame(); // a second press pays nothing more
        loop.rewardedVideoContinue();
        ASSERT_EQ(harness.store().GetFloat("coins0", 0.0F), before + won);
    }
    EXPECT_TRUE(saw30 || saw79);
}

TEST_F(RotationTest, TripledRewardPaysThreeTimesTheSameCoinsOnce) {
    loop.startMiniGame();
    loop.miniGameCompleted();
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 3.0));
    const float won = loop.coinsWon;
    // The first call pays the tripled amount, for example 120 for 40 coins; the two calls after it
    // must add nothing.
    loop.rewardedVideoContinue();
    loop.rewardedVideoContinue();
    loop.continueGame();
    EXPECT_EQ(harness.store().GetFloat("coins0", 0.0F), 3.0F * won);
}

TEST_F(RotationTest, RatePromptOnlyWhenAWinReachesThree) {
    const auto prompt = game::Menus::Instance().doYouLikeTheGameMenu;
    ASSERT_TRUE(prompt);
    winLevel();
    winLevel();
    EXPECT_FALSE(prompt->activeSelf());
    loop.startMiniGame();
    loop.miniGameCompleted();
    // No wait is needed: completing the level raises the counter and opens the prompt in the same
    // call.
    EXPECT_EQ(loop.currentLevel, 3);
    EXPECT_TRUE(prompt->activeSelf());
}

TEST_F(RotationTest, RatePromptNeverFollowsASkipToThree) {
    const auto prompt = game::Menus::Instance().doYouLikeTheGameMenu;
    winLevel();
    winLevel();
    loop.startMiniGame();
    // A skip raises the counter to 3 just as a win would, so only the way of getting there keeps
    // the prompt closed.
    loop.skipLevel();
    EXPECT_EQ(loop.currentLevel, 3);
    EXPECT_FALSE(prompt->activeSelf());
}

TEST_F(RotationTest, LostLevelKeepsCounterAndPositionForRetry) {
    loop.newOrderGA("012345768");
    // One win first, so that counter and position both stand at 1 and a reset to 0 would be
    // noticed.
    winLevel();
    loop.startMiniGame();
    loop.miniGameFailed();
    EXPECT_TRUE(loop.finishedMiniGame());
    loop.retry();
    EXPECT_EQ(loop.currentLevel, 1);
    EXPECT_EQ(loop.currentMiniGame, 1);
    EXPECT_TRUE(loop.waitingToPlayMiniGame());
}

TEST_F(RotationTest, SkipCountsTheLevelWithoutPayingAndOnlyWhilePlaying) {
    // Nothing is being played yet, so this skip must not count.
    loop.skipLevel();
    EXPECT_EQ(loop.currentLevel, 0);
    loop.startMiniGame();
    loop.skipLevel();
    EXPECT_EQ(loop.currentLevel, 1);
    EXPECT_EQ(harness.store().GetFloat("coins0", 0.0F), 0.0F);
    EXPECT_TRUE(loop.waitingToPlayMiniGame());
}

// A level counter from the sqlite3 shell or an older build, below 0 or at the integer limit, is
// brought into range with a log line; winning from the top of the range never overflows.
TEST(LevelCounterRange, AnOutOfRangeCounterIsClampedAndNeverOverflows) {
    for (const int stored : {-5, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(stored);
        // A new harness for each value, so the second round starts without the first one's store
        // and counter.
        GameHarness harness;
        engine::test::LogCapture log;
        harness.store().SetInt("currentLevel", stored);
        MiniGamesManager& loop = MiniGamesManager::Instance();
        loop.getSavedStatus();
        EXPECT_GE(loop.currentLevel, 0);
        EXPECT_LE(loop.currentLevel, MiniGamesManager::maxLevel);
        // Checked before any frame runs, so the one line comes from the getSavedStatus call above.
        EXPECT_EQ(log.count("is out of range"), 1);
        harness.seconds(1.1);
        loop.startMiniGame();
        loop.miniGameCompleted();
        EXPECT_LE(loop.currentLevel, MiniGamesManager::maxLevel);
        EXPECT_GE(harness.store().GetInt("currentLevel", -1), 0);
    }
}

} // namespace
