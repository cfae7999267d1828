/*
 * Plays the paper-toss game with real presses, slides and releases, the loop being held to this
 * one game by playOnly(). startLevel() sets the level, prepares it and taps it on; throwBall()
 * waits for a ball, aims and lets go; dunk() also waits for the hit. Aims are a force and a side
 * angle, which aim() turns into a finger position, and PaperTossBot::aimAt() works out the one
 * that reaches the bin. The tests then read the manager's counters, the launcher, the key on the
 * bin and the store.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/bot/Bot.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/inactive/papertoss/PaperToss.h"
#include "game/minigames/inactive/papertoss/PaperTossBot.h"
#include "game/minigames/inactive/papertoss/PaperTossBucket.h"
#include "game/minigames/inactive/papertoss/PaperTossBuilder.h"
#include "game/minigames/inactive/papertoss/PaperTossCollider.h"
#include "game/minigames/inactive/papertoss/PaperTossLauncher.h"
#include "game/minigames/inactive/papertoss/PaperTossManager.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"
#include "tests/support/BotLevel.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using game::MiniGamesManager;
using game::PaperTossManager;
using Phase = MiniGamesManager::Phase;

struct PaperTossPlay : ::testing::Test {
    testing_support::GameHarness harness;
    MiniGamesManager& loop = MiniGamesManager::Instance();
    PaperTossManager& toss = PaperTossManager::Instance();

    void SetUp() override { loop.playOnly(game::InactiveMiniGameId::PaperToss); }

    // The level has to be set before prepareMiniGame(), as the balls, the hit bar and the key
    // depend on it. A failed ASSERT in this helper ends the helper, not the test that called it.
    void startLevel(int level) {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        toss.levelPaperToss = level;
        loop.prepareMiniGame();
        harness.seconds(1.0);
        harness.tap(harness.screenCenter());
        ASSERT_TRUE(toss.playing);
        harness.frame();
        EXPECT_EQ(toss.papersThrown, 0) << "the start tap throws nothing";
    }

    game::PaperTossLauncher& launcher() { return *toss.paperTossLauncher; }

    // Aims a little below the rim, so that the flight goes in through the opening instead of
    // ending on the edge.
    Vector3 binTarget() const {
        return toss.bucketObj->transform().position() +
               Vector3{0.0F, game::PaperTossBuilder::rimHeight - 0.05F, 0.0F};
    }

    // Presses, slides by the aim's strength and side angle, and holds there; release() throws.
    void aim(const game::PaperTossBot::Aim& wanted) {
        const engine::Screen& screen = harness.scene().screen();
        const Vector2 centre = harness.screenCenter();
        harness.press(centre);
        // Reverses the launcher's scale, counted from the press point: a full screen width is 100
        // units of side angle, a full height 50 of force. An angle 20 above the default moves the
        // finger a fifth of the width to the right, a force 5 above it a tenth of the height along
        // y.
        harness.moveTo({centre.x + (wanted.side - launcher().defaultRotation) / 100.0F *
                                       static_cast<float>(screen.width),
                        centre.y + (wanted.force - launcher().defaultForce) / 50.0F *
                                       static_cast<float>(screen.height)});
        // One frame with the finger held lets the launcher take in the slide before a test reads
        // it or lets go.
        harness.frame();
    }

    void throwBall(const game::PaperTossBot::Aim& wanted) {
        // Waits for the ball instead of a fixed time, so calls can follow each other directly.
        ASSERT_TRUE(harness.runUntil([&] { return toss.paperReadyToThrow; }, 1.0));
        aim(wanted);
        harness.release();
        harness.frame();
    }

    // Worked out anew at each call, because the bin can change its place between throws.
    game::PaperTossBot::Aim atTheBin() {
        return game::PaperTossBot::aimAt(launcher().launchPoint->transform().position(), binTarget());
    }

    // Balls left over the total: "5/6" after the first of six throws.
    std::string shownCount() const { return toss.currentPaperText.at(0)->text(); }

    game::PaperTossBucket& bucket() { return *toss.bucketObj->getComponent<game::PaperTossBucket>(); }

    void dunk() {
        // Compares with the count before the throw, so it serves for any hit of a level, not just
        // the first.
        const int before = toss.papersDunked;
        throwBall(atTheBin());
        ASSERT_TRUE(harness.runUntil([&] { return toss.papersDunked > before; }, 2.0));
    }
};

// A level number with the balls it hands out and the hits it takes to win.
struct LevelCase {
    int level;
    int papers;
    int hits;
};

struct PaperTossLevels : PaperTossPlay, ::testing::WithParamInterface<LevelCase> {};

TEST_P(PaperTossLevels, EachLevelHandsOutItsBallsAndShowsItsHitBar) {
    const LevelCase c = GetParam();
    startLevel(c.level);
    EXPECT_EQ(toss.totalPapers, c.papers);
    EXPECT_EQ(toss.howManyPapersToWin, c.hits);
    EXPECT_EQ(shownCount(), std::to_string(c.papers) + "/" + std::to_string(c.papers));
    const std::vector<engine::Ref<engine::GameObject>> bars{toss.papersBar2, toss.papersBar3, toss.papersBar4,
                                                            toss.papersBar5};
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        // Index 0 is the bar for two hits, so bar + 2 is the number a bar stands for: with five
        // hits only index 3 may be active.
        EXPECT_EQ(bars[bar]->activeSelf(), static_cast<int>(bar) + 2 == c.hits) << "bar for " << bar + 2;
    }
    EXPECT_GE(toss.bucketWithKey, 0);
    // The key is due after 0 to hits - 2 hits, so at least one throw after the last possible
    // moment still counts: five hits give 0 to 3, two hits give 0 alone. The max keeps the range
    // from being empty.
    EXPECT_LT(toss.bucketWithKey, std::max(1, c.hits - 1));
}

INSTANTIATE_TEST_SUITE_P(Table, PaperTossLevels,
                         ::testing::Values(LevelCase{0, 6, 2}, LevelCase{6, 12, 5}, LevelCase{8, 3, 2},
                                           LevelCase{14, 10, 4}, LevelCase{15, 5, 2}));

TEST_F(PaperTossPlay, BallsInTheBinWinAndAdvanceTheCounters) {
    startLevel(0);
    throwBall(atTheBin());
    EXPECT_EQ(toss.papersThrown, 1);
    EXPECT_EQ(shownCount(), "5/6");
    ASSERT_TRUE(harness.runUntil([&] { return toss.papersDunked == 1; }, 2.0));
    EXPECT_TRUE(toss.papersDunkedObj2[0]->activeSelf());
    const auto balls = harness.scene().findObjectsOfType<game::papertoss::PaperToss>();
    // A ball that scored becomes a child of the bin, so it travels along when the bin moves.
    const bool inBin = std::any_of(balls.begin(), balls.end(), [&](const auto* ball) {
        return ball->dunked && ball->transform().parent() == &toss.bucketObj->transform();
    });
    EXPECT_TRUE(inBin) << "a ball in goes with the bin";
    throwBall(atTheBin());
    // The second hit ends the level at once, with four of the six balls unused.
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() != Phase::Playing; }, 2.0));
    EXPECT_EQ(loop.phase(), Phase::Won);
    EXPECT_EQ(toss.papersDunked, 2);
    EXPECT_EQ(harness.store().GetInt("levelPaperToss", 0), 1);
    EXPECT_EQ(harness.store().GetInt("backgroundTypePaperToss", 0), 1);
    EXPECT_EQ(harness.store().GetInt("bucketType", 0), 1);
}

TEST_F(PaperTossPlay, ShortThrowsUseUpTheBallsAndLose) {
    startLevel(8); // 3 balls, 2 hits
    for (int ball = 0; ball < 3; ++ball) {
        // Too weak to reach the bin, so all three balls are spent without a hit.
        throwBall({2.0F, 0.0F});
    }
    EXPECT_EQ(shownCount(), "0/3");
    // The count is 0/3 as soon as the last ball leaves, but the loss waits until that ball has
    // finished its flight.
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() != Phase::Playing; }, 3.0));
    EXPECT_EQ(loop.phase(), Phase::Lost);
    EXPECT_EQ(toss.papersFinishedTrajectory, 3);
    EXPECT_EQ(toss.papersDunked, 0);
    EXPECT_EQ(harness.store().GetInt("levelPaperToss", 0), 0);

    // Two hits are still needed with one ball left: the second chance gives enough back.
    toss.secondChance();
    EXPECT_EQ(toss.currentPaper, 0);
    EXPECT_EQ(toss.papersFinishedTrajectory, 0);
    EXPECT_EQ(shownCount(), "3/3");
}

TEST_F(PaperTossPlay, TheBinLightsUpOnlyWhileTheFlightEndsInIt) {
    startLevel(0);
    ASSERT_TRUE(harness.runUntil([&] { return toss.paperReadyToThrow; }, 1.0));
    // The finger stays down for the whole test: the outline follows the predicted flight of a held
    // aim, before any ball is thrown.
    aim(atTheBin());
    EXPECT_TRUE(launcher().bucketOutlined);
    EXPECT_TRUE(launcher().bucketOutline[0]->activeSelf());
    harness.moveTo(harness.screenCenter() + Vector2{0.0F, -600.0F}); // far too soft
    harness.frame();
    EXPECT_FALSE(launcher().bucketOutlined);
    // So far down the force would fall below the minimum, so equality shows that it is clamped.
    EXPECT_EQ(launcher().force, launcher().minForce);
}

TEST_F(PaperTossPlay, ADragSidewaysTurnsTheThrow) {
    startLevel(0);
    ASSERT_TRUE(harness.runUntil([&] { return toss.paperReadyToThrow; }, 1.0));
    aim({6.0F, 20.0F});
    EXPECT_NEAR(launcher().currentRotationSide, 20.0F, 0.5F);
    EXPECT_GT(launcher().throwVelocity().x, 1.0F) << "a drag to the right throws to the right";
    // Asks for an angle far beyond the left end, which must stop at minSide exactly.
    harness.moveTo(harness.screenCenter() + Vector2{-2000.0F, 0.0F});
    harness.frame();
    EXPECT_EQ(launcher().currentRotationSide, game::PaperTossLauncher::minSide);
}

TEST_F(PaperTossPlay, TheBinMovesToAnotherPlace) {
    startLevel(0);
    // Repeated, since a single move could land on another place by chance.
    for (int move = 0; move < 5; ++move) {
        const int before = toss.currentBucketPos;
        toss.newBucketPos();
        EXPECT_NE(toss.currentBucketPos, before);
    }
}

TEST_F(PaperTossPlay, ABallOnItsWayIntoTheBinCatchesTheKeyOverIt) {
    // This number picks the store entry of the key, "keyCaught5" below, and is separate from the
    // paper-toss level started next.
    harness.store().SetInt("currentLevel", 5);
    startLevel(0); // two hits: the key is on the bin from the first ball
    ASSERT_TRUE(bucket().hasKey);
    EXPECT_TRUE(bucket().key->keyObj->activeInHierarchy());
    dunk();
    EXPECT_TRUE(bucket().key->caught);
    EXPECT_FALSE(bucket().key->keyObj->activeInHierarchy());
    EXPECT_EQ(game::KeyManager::Instance().keys, 1);
    EXPECT_EQ(harness.store().GetInt("keys", 0), 1);
    EXPECT_EQ(harness.store().GetInt("keyCaught5", 0), 1);
    const auto balls = harness.scene().findObjectsOfType<game::PaperTossCollider>();
    // Just one ball may claim the key; the second hit below wins the level without adding another.
    EXPECT_EQ(std::count_if(balls.begin(), balls.end(), [](const auto* ball) { return ball->gotKey; }), 1);
    dunk();
    EXPECT_EQ(loop.phase(), Phase::Won);
    EXPECT_EQ(game::KeyManager::Instance().keys, 1);
}

TEST_F(PaperTossPlay, TheKeyComesOnTheBinThatMovesAfterTheDrawnNumberOfHits) {
    startLevel(3); // four hits
    // Replaces the drawn value so the outcome is fixed: the key belongs to the bin that moves
    // after one hit. The move at 0 hits brings none, the move after the first hit brings it, and
    // the move after the catch hides it.
    toss.bucketWithKey = 1;
    toss.newBucketPos();
    EXPECT_FALSE(bucket().hasKey);
    dunk();
    const int before = toss.currentBucketPos;
    toss.newBucketPos();
    EXPECT_NE(toss.currentBucketPos, before);
    ASSERT_TRUE(bucket().hasKey);
    dunk();
    EXPECT_TRUE(bucket().key->caught);
    EXPECT_EQ(game::KeyManager::Instance().keys, 1);
    toss.newBucketPos();
    EXPECT_FALSE(bucket().key->gameObject().activeSelf());
}

TEST_F(PaperTossPlay, NoKeyOnceCaughtOrWithThreeHeldButTheKeysSwitchIsNotRead) {
    struct Case {
        const char* name;
        int keyCaught, keys, keysOn;
        bool carried;
    };
    ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
    toss.levelPaperToss = 0;
    for (const Case c : {Case{"caught", 1, 0, 1, false}, Case{"three held", 0, 3, 1, false},
                         Case{"two held", 0, 2, 1, true}, Case{"keys off", 0, 0, 0, true}}) {
        // Each row sets all three inputs, so nothing carries over from the row before. The key is
        // decided anew by prepareMiniGame(), and no level needs to be started for it.
        SCOPED_TRACE(c.name);
        harness.store().SetInt("keyCaught0", c.keyCaught);
        harness.store().SetInt("keysOn", c.keysOn);
        game::KeyManager::Instance().keys = c.keys;
        loop.prepareMiniGame();
        EXPECT_EQ(bucket().hasKey, c.carried);
        EXPECT_EQ(bucket().key->gameObject().activeSelf(), c.carried);
    }
}

TEST(PaperTossBot, WinsALevel) {
    testing_support::GameHarness harness({.seed = 4});
    MiniGamesManager& loop = MiniGamesManager::Instance();
    loop.playOnly(game::InactiveMiniGameId::PaperToss);
    ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
    // Level 6 asks for five hits from 12 balls, a longer run than the two-hit levels. Level and
    // scenery are set before prepareMiniGame() so that the bot meets them.
    PaperTossManager::Instance().levelPaperToss = 6;
    PaperTossManager::Instance().levelPlaygroundType = 2;
    loop.prepareMiniGame();
    game::Bot bot(harness.scene());
    const auto level = testing_support::botPlaysLevel(harness, bot, 60.0);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->miniGame, game::InactiveMiniGameId::PaperToss);
    EXPECT_EQ(level->outcome, game::Bot::Outcome::Won);
}

} // namespace
