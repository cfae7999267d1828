/*
 * Plays the rope jump mini game inside the full game and checks who stays in, who goes limp and
 * what is saved. The fixture restricts the loop to this mini game, startLevel puts a chosen level
 * number into the manager and starts the round, and waitForSwing times the taps to the rope's
 * turn. The loop and the rope manager are singletons that tests read and change directly. A test
 * that forces the other kids' odds does so after startLevel, since each level brings its own.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/bot/Bot.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/inactive/ropejump/RopeJumpBuilder.h"
#include "game/minigames/inactive/ropejump/RopeJumpManager.h"
#include "game/minigames/inactive/ropejump/RopeJumpOtherKid.h"
#include "tests/support/BotLevel.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Vector3;
using game::MiniGamesManager;
using game::RopeJumpBuilder;
using game::RopeJumpManager;
using Phase = MiniGamesManager::Phase;

struct RopeJumpPlay : ::testing::Test {
    testing_support::GameHarness harness;
    MiniGamesManager& loop = MiniGamesManager::Instance();
    RopeJumpManager& rope = RopeJumpManager::Instance();

    void SetUp() override { loop.playOnly(game::RopeJump); }

    // The ASSERT macros here only leave this helper, not the test that called it, so a failed
    // start is recorded and the test body still runs on.
    void startLevel(int level) {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        ASSERT_EQ(loop.currentMiniGame, game::RopeJump);
        rope.levelRopeJump = level;
        // The loop is already waiting on a prepared level at this point, so it is prepared again
        // for the number just written to take effect.
        loop.prepareMiniGame();
        harness.seconds(1.0);
        harness.tap(harness.screenCenter());
        ASSERT_TRUE(rope.playing);
        EXPECT_FALSE(rope.jumping) << "the tap that starts the round is no jump";
    }

    // Runs until the rope is this far (a fraction) into a swing.
    void waitForSwing(float fraction) {
        // Keeps only the fractional part of the swings done since the state began: 2.33 swings
        // give 0.33. The cast cuts toward zero, which suits a time that is not negative.
        const auto phase = [&] {
            const float t = rope.rope->stateTime() / RopeJumpBuilder::swingSeconds;
            return t - static_cast<float>(static_cast<int>(t));
        };
        // Two waits are needed. With the rope at 0.8 and a target of 0.33, the second wait alone
        // would end at once, far too late in the swing. The first one runs on until the rope has
        // begun a new swing and is below 0.33, and the second then stops at the first frame at or
        // past it.
        ASSERT_TRUE(
            harness.runUntil([&] { return rope.rope->isInState("Swing") && phase() < fraction; }, 2.0));
        ASSERT_TRUE(harness.runUntil([&] { return phase() >= fraction; }, 2.0));
    }

    // The object must carry the component, as the result is dereferenced unchecked. The player is
    // looked up this way too, since it uses the same class as the other kids.
    game::RopeJumpOtherKid& kid(const engine::Ref<engine::GameObject>& object) {
        return *object->getComponent<game::RopeJumpOtherKid>();
    }
};

struct LevelCase {
    int level;
    int kids;
    float chance;
    int maxJumps;
    // Limits of the leading kids only; the kids after them are expected to have 9.
    std::vector<int> firstMaxJumps;
};

struct RopeJumpLevels : RopeJumpPlay, ::testing::WithParamInterface<LevelCase> {};

TEST_P(RopeJumpLevels, EachLevelLinesUpItsKidsWithItsOdds) {
    const LevelCase& c = GetParam();
    startLevel(c.level);
    EXPECT_EQ(rope.howManyKids, c.kids);
    EXPECT_EQ(rope.canJumpProbability, c.chance);
    EXPECT_EQ(rope.maxJumps, c.maxJumps);
    for (std::size_t i = 0; i < rope.otherKids.size(); ++i) {
        // At level 3 the list is 5, 6, 6, 7, so kid 3 expects 7 and kid 4 falls back to 9. The
        // fallback does not follow the level's maxJumps: at level 0 that is 5, yet kid 1 still
        // expects 9.
        const int expected = i < c.firstMaxJumps.size() ? c.firstMaxJumps[i] : 9;
        EXPECT_EQ(rope.kidMaxJumps[i], expected) << "kid " << i;
        // The loop covers the whole pool of kids, so those beyond the level's count must be there
        // but inactive.
        EXPECT_EQ(rope.otherKids[i]->activeSelf(), static_cast<int>(i) < c.kids) << "kid " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RopeJumpLevels,
                         ::testing::Values(LevelCase{0, 3, 65.0F, 5, {4}},
                                           LevelCase{3, 6, 65.0F, 8, {5, 6, 6, 7}},
                                           LevelCase{4, 3, 50.0F, 9, {}},
                                           LevelCase{7, 3, 80.0F, 9, {7, 8, 9}},
                                           LevelCase{13, 3, 50.0F, 9, {}}));

TEST_F(RopeJumpPlay, JumpingWhileTheOthersMissWinsAndAdvancesTheCounters) {
    startLevel(0);
    rope.canJumpProbability = 0.0F; // every other kid misses the first turn
    // A third of the way into the swing is early enough to clear the rope; the loss cases below
    // press at 0.5 and lose.
    waitForSwing(0.33F);
    harness.tap(harness.screenCenter());
    EXPECT_TRUE(rope.jumping);
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() != Phase::Playing; }, 1.5));
    EXPECT_EQ(loop.phase(), Phase::Won);
    // With a chance of 0 all three kids of level 0 go out on the first turn, which leaves the
    // player alone and ends the round as a win.
    EXPECT_EQ(rope.finishedKids, 3);
    for (int i = 0; i < 3; ++i) {
        const auto& other = kid(rope.otherKids[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(other.finished);
        EXPECT_TRUE(other._ragdoll->activeSelf());
        EXPECT_FALSE(other._animatedModel->activeSelf());
    }
    EXPECT_FALSE(kid(rope.player).finished);
    EXPECT_EQ(harness.store().GetInt("levelRopeJump", 0), 1);
    EXPECT_EQ(harness.store().GetInt("playgroundRopeJumpType", 0), 1);
    harness.frame();
    EXPECT_TRUE(rope.rope->isInState("Rest")) << "the rope stops";
}

// With a chance of 100 no kid fails by luck, so only the jump limits can take one out. After four
// swings kid 0 has used up its 4 jumps, while kid 1 is still in because the level allows 5.
TEST_F(RopeJumpPlay, KidsThatJumpStayInUntilTheirLastJump) {
    startLevel(0); // kid 0 jumps at most 4 times, the others up to the level's 5
    rope.canJumpProbability = 100.0F;
    for (int swing = 0; swing < 4; ++swing) {
        waitForSwing(0.33F);
        harness.tap(harness.screenCenter());
        // Waits for the landing, so that the next tap starts a new jump and does not fall into the
        // current one.
        ASSERT_TRUE(harness.runUntil([&] { return !rope.jumping; }, 1.0));
        ASSERT_EQ(loop.phase(), Phase::Playing);
    }
    EXPECT_EQ(rope.currentJump, 4);
    EXPECT_EQ(rope.finishedKids, 1);
    EXPECT_TRUE(kid(rope.otherKids[0]).finished);
    EXPECT_FALSE(kid(rope.otherKids[1]).finished);
}

struct LossCase {
    const char* name;
    float pressAt; // fraction of the swing, or below 0 for no press at all
};

struct RopeJumpLosses : RopeJumpPlay, ::testing::WithParamInterface<LossCase> {};

// Covers both ways to lose. Without a press the round runs on until the rope catches the player,
// within 2 s; with a press at half a swing the loss must be there one frame later.
TEST_P(RopeJumpLosses, MissingTheRopeLosesAndTheKidGoesLimp) {
    startLevel(2);
    if (GetParam().pressAt >= 0.0F) {
        waitForSwing(GetParam().pressAt);
        harness.tap(harness.screenCenter());
        harness.frame();
        EXPECT_EQ(loop.phase(), Phase::Lost) << "a press into the rope loses at once";
    }
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() != Phase::Playing; }, 2.0));
    EXPECT_EQ(loop.phase(), Phase::Lost);
    EXPECT_FALSE(rope.playing);
    EXPECT_TRUE(kid(rope.player).finished);
    EXPECT_TRUE(kid(rope.player)._ragdoll->activeSelf());
    // startLevel sets the level on the manager only, so the store still gives its default of 0. A
    // loss must neither save a level nor change the 2 held in memory.
    EXPECT_EQ(harness.store().GetInt("levelRopeJump", 0), 0);
    EXPECT_EQ(rope.levelRopeJump, 2);
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Misses, RopeJumpLosses,
                         ::testing::Values(LossCase{"NoJump", -1.0F}, LossCase{"IntoTheRope", 0.5F}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(RopeJumpPlay, ASecondChanceBringsThePlayerBackAndKeepsTheKidsOut) {
    startLevel(0);
    rope.canJumpProbability = 0.0F;
    // No tap is made, so the player misses the very first turn and the other kids go out on it as
    // well.
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() == Phase::Lost; }, 2.0));
    const int out = rope.finishedKids;
    const int turns = rope.currentJump;
    loop.secondChanceMiniGame();
    EXPECT_FALSE(kid(rope.player).finished);
    EXPECT_TRUE(kid(rope.player)._animatedModel->activeSelf());
    EXPECT_EQ(rope.finishedKids, out);
    EXPECT_EQ(rope.currentJump, turns);
    // The revived round waits for a tap before it plays again, just like a fresh one.
    harness.tap(harness.screenCenter());
    ASSERT_TRUE(rope.playing);
    harness.frame();
    EXPECT_EQ(loop.phase(), Phase::Playing) << "the revived round starts on safe ground";
}

TEST_F(RopeJumpPlay, ALimpTwinTakesTheAnimatedPoseAndWarnsWhenTheTreesDiffer) {
    startLevel(0);
    game::RopeJumpOtherKid& player = kid(rope.player);
    engine::Transform& body = *player._animatedModel->transform().find("Body");
    body.setLocalPosition({0.0F, 0.4F, 0.0F}); // mid-jump
    body.setLocalEulerAngles({0.0F, 30.0F, 0.0F});
    // Taken before goLimp, so it is the head's place in the animated pose. The twin's head matches
    // it only if the move and turn given to the body were carried over.
    const Vector3 head = body.find("Head")->position();
    player.goLimp();
    EXPECT_LT(Vector3::distance(player._ragdoll->transform().find("Body")->find("Head")->position(), head),
              1e-3F);
    EXPECT_FALSE(player._animatedModel->activeSelf());

    // Capturing starts after the player went limp, so the count covers the second kid alone.
    engine::test::LogCapture log;
    game::RopeJumpOtherKid& other = kid(rope.otherKids[0]);
    // One additional child under the limp twin is enough to make its tree differ from the animated
    // one.
    harness.scene().createObject("Extra", &other._ragdoll->transform());
    other.goLimp();
    EXPECT_EQ(log.count("Invalid transform copy, they need to match transform hierarchies"), 1);
    EXPECT_TRUE(other._ragdoll->activeSelf()) << "the kid still goes limp";
}

// Stands outside the fixture because it builds its harness with a seed of its own, so it has to
// pick the mini game and prepare the level itself.
TEST(RopeJumpBot, WinsALevel) {
    testing_support::GameHarness harness({.seed = 2});
    MiniGamesManager& loop = MiniGamesManager::Instance();
    loop.playOnly(game::RopeJump);
    ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
    RopeJumpManager::Instance().levelRopeJump = 12;
    loop.prepareMiniGame();
    game::Bot bot(harness.scene());
    const auto level = testing_support::botPlaysLevel(harness, bot, 60.0);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->miniGame, game::RopeJump);
    EXPECT_EQ(level->outcome, game::Bot::Outcome::Won);
}

} // namespace
