/*
 * Plays the catching mini-game through the harness. The fixture limits the loop to this game,
 * prepares a chosen level and starts it with a tap; tests then place walkers in the player's path
 * and push the stick, or call the manager directly where only the bookkeeping matters. Results are
 * read from the manager, the loop's phase and the settings store. The cases cover level layout,
 * walking, winning, losing, the second chance, the key and the wrap after the last level, and a
 * bot plays one level by itself.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/bot/Bot.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/inactive/catch/CatchManager.h"
#include "game/minigames/inactive/catch/CatchOtherKid.h"
#include "game/minigames/inactive/catch/JoystickController.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"
#include "tests/support/BotLevel.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using game::CatchManager;
using game::MiniGamesManager;
using Phase = MiniGamesManager::Phase;

// Members are built in order, so the harness exists before the two singletons are fetched, and it
// is destroyed after them.
struct CatchPlay : ::testing::Test {
    testing_support::GameHarness harness;
    MiniGamesManager& loop = MiniGamesManager::Instance();
    CatchManager& chase = CatchManager::Instance();

    void SetUp() override { loop.playOnly(game::Catch); }

    // The level has to be set before prepareMiniGame, which lays out the kids and teachers for it.
    // A failed ASSERT returns from this helper only, not from the test that called it.
    void startLevel(int levelCatch) {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        ASSERT_EQ(loop.currentMiniGame, game::Catch);
        chase.levelCatch = levelCatch;
        loop.prepareMiniGame();
        harness.seconds(1.0);
        harness.tap(harness.screenCenter());
        ASSERT_TRUE(chase.playing);
    }

    Vector3 playerAt() const { return chase.player->transform().position(); }

    // The index must be within otherKids, since at() throws otherwise, and the object must carry a
    // CatchOtherKid because the pointer is dereferenced unchecked.
    game::CatchOtherKid& kid(int index) {
        return *chase.otherKids.at(static_cast<std::size_t>(index))->getComponent<game::CatchOtherKid>();
    }

    // Puts a walker a little up the screen from the player (towards -X) and sends it at the player.
    void putAhead(engine::GameObject& walker, float distance, float sideways = 0.0F) {
        // Distance counts along -X and sideways along Z, so 1.2 with no sideways shift lies
        // exactly on the path that pushStickUp makes the player take.
        walker.transform().setPosition(playerAt() + Vector3{-distance, 0.0F, sideways});
        if (auto* wanderer = walker.getComponent<game::CatchWanderer>()) {
            // The goal is the player's position at this moment; it does not follow the player
            // afterwards.
            wanderer->newPosition = playerAt();
        }
    }

    // Pushes the stick straight up the screen from its rest place.
    void pushStickUp() {
        // The finger stays down after this returns, so the player keeps walking until the test
        // releases it.
        const Vector3 rest = chase.joystickController->initialPosition;
        harness.press({rest.x, rest.y + 150.0F});
    }

    // Looks at each object's own flag only, so an inactive parent does not lower the count.
    int activeCount(const std::vector<engine::Ref<engine::GameObject>>& objects) const {
        int count = 0;
        for (const auto& o : objects) {
            count += o->activeSelf() ? 1 : 0;
        }
        return count;
    }
};

// One row of expectations: the level to prepare, then the kids and teachers that should be active
// in it.
struct LevelCase {
    int levelCatch;
    int kids;
    int teachers;
};

struct CatchLevels : CatchPlay, ::testing::WithParamInterface<LevelCase> {};

TEST_P(CatchLevels, EachLevelSendsItsKidsAndTeachersAndShowsItsBar) {
    const LevelCase c = GetParam();
    startLevel(c.levelCatch);
    EXPECT_EQ(chase.howManyKidsToCatch, c.kids);
    EXPECT_EQ(activeCount(chase.otherKids), c.kids);
    EXPECT_EQ(activeCount(chase.teachers), c.teachers);
    const std::vector<engine::Ref<engine::GameObject>> bars{chase.studentsToCatch2, chase.studentsToCatch3,
                                                            chase.studentsToCatch4, chase.studentsToCatch5};
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        // Index 0 is the bar for two kids, so with five kids only index 3 may be showing (3 + 2 =
        // 5).
        EXPECT_EQ(bars[bar]->activeSelf(), static_cast<int>(bar) + 2 == c.kids) << "bar for " << bar + 2;
    }
    // No two walkers start on the same spot.
    std::vector<Vector3> taken;
    // Each walker is compared with those before it, so every pair is checked once. Inactive
    // walkers are included, which means that spare ones need a spot of their own too.
    for (const auto* group : {&chase.otherKids, &chase.teachers}) {
        for (const auto& walker : *group) {
            for (const Vector3& other : taken) {
                EXPECT_GT(Vector3::distance(walker->transform().position(), other), 0.5F);
            }
            taken.push_back(walker->transform().position());
        }
    }
}

// The rows pair few and many kids with and without teachers. Level 20 lies beyond level 12, after
// which the wrap test expects a return to 0, and must still give a playable layout.
INSTANTIATE_TEST_SUITE_P(Table, CatchLevels,
                         ::testing::Values(LevelCase{0, 2, 0}, LevelCase{6, 2, 2}, LevelCase{7, 5, 0},
                                           LevelCase{12, 5, 2}, LevelCase{20, 5, 0}));

TEST_F(CatchPlay, TheStickWalksTheKidUpTheScreenAndLettingGoStopsIt) {
    startLevel(0);
    const Vector3 from = playerAt();
    pushStickUp();
    harness.seconds(0.5);
    const Vector3 moved = playerAt() - from;
    // At least 0.8 units in half a second means an average above 1.6 units a second, so a mere
    // twitch does not pass.
    EXPECT_LT(moved.x, -0.8F) << "screen up is down the yard, towards -X";
    EXPECT_NEAR(moved.z, 0.0F, 0.05F);
    EXPECT_TRUE(chase.joystickController->inWalk);
    EXPECT_NEAR(chase.joyStick->transform().localScale().x, 0.8F, 1e-3F) << "the pressed stick eases out";
    harness.release();
    harness.seconds(0.1);
    // The position is taken 0.1 seconds after the release, which leaves the walk time to end
    // before the 0.3 seconds in which the player must stand still.
    const Vector3 stopped = playerAt();
    harness.seconds(0.3);
    EXPECT_LT(Vector3::distance(playerAt(), stopped), 0.01F);
    EXPECT_TRUE(chase.joystickController->inIdle);
    EXPECT_NEAR(chase.joyStick->transform().localScale().x, 0.75F, 1e-3F);
    // The rest place is a Vector3 while the stick reports a 2D screen position, so only x and y
    // are compared.
    const auto* area = chase.joyStick->getComponent<engine::RectTransform>();
    const engine::Vector2 rest{chase.joystickController->initialPosition.x,
                               chase.joystickController->initialPosition.y};
    EXPECT_LT((area->screenPosition() - rest).magnitude(), 0.5F) << "the stick slides back to its place";
}

TEST_F(CatchPlay, CatchingTheLevelsKidsWinsAndTheyFollowInALine) {
    harness.store().SetInt("levelCatch", 0);
    startLevel(0);
    // The kids stand 1.2 and 2.6 units ahead so that they are caught one after the other. The gap
    // leaves time to check the state with one kid caught, while the round is still on.
    putAhead(*chase.otherKids[0], 1.2F);
    putAhead(*chase.otherKids[1], 2.6F, 0.1F);
    pushStickUp();
    ASSERT_TRUE(harness.runUntil([&] { return chase.finishedStudents >= 1; }, 2.0));
    EXPECT_EQ(loop.phase(), Phase::Playing);
    EXPECT_TRUE(kid(0).caught);
    EXPECT_EQ(kid(0).numberInLine, 1);
    EXPECT_TRUE(chase.finishedStudentsObj2[0]->activeSelf());
    EXPECT_FALSE(chase.finishedStudentsObj2[1]->activeSelf());
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() != Phase::Playing; }, 3.0));
    EXPECT_EQ(loop.phase(), Phase::Won);
    EXPECT_EQ(chase.finishedStudents, 2);
    // The list holds one entry more than finishedStudents: three for two caught kids.
    EXPECT_EQ(chase.kidsCaught.size(), 3U);
    EXPECT_FALSE(chase.joyStick->activeSelf());
    // Winning writes the next level and the next playground to the store, both going from 0 to 1.
    EXPECT_EQ(harness.store().GetInt("levelCatch", 0), 1);
    EXPECT_EQ(harness.store().GetInt("playgroundType", 0), 1);
    // The caught kids close up behind the player, each half a unit behind the one ahead.
    harness.seconds(2.0);
    const Vector3 first = chase.otherKids[0]->transform().position();
    const Vector3 second = chase.otherKids[1]->transform().position();
    EXPECT_NEAR(Vector3::distance(first, playerAt()), 0.5F, 0.15F);
    EXPECT_NEAR(Vector3::distance(second, first), 0.5F, 0.15F);
}

TEST_F(CatchPlay, TouchingATeacherLosesAndKeepsTheLevel) {
    harness.store().SetInt("levelCatch", 2);
    startLevel(2);
    ASSERT_TRUE(chase.teachers[0]->activeSelf());
    putAhead(*chase.teachers[0], 1.2F);
    // Both kids go two units to the side, off the straight path, so that the teacher is the first
    // walker the player meets.
    chase.otherKids[0]->transform().setPosition(playerAt() + Vector3{0, 0, 2.0F});
    chase.otherKids[1]->transform().setPosition(playerAt() + Vector3{0, 0, 2.0F});
    pushStickUp();
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() != Phase::Playing; }, 2.0));
    EXPECT_EQ(loop.phase(), Phase::Lost);
    EXPECT_FALSE(chase.playing);
    // The stored level and the live one must both stay at 2, so that the same level is played
    // again.
    EXPECT_EQ(harness.store().GetInt("levelCatch", 0), 2);
    EXPECT_EQ(chase.levelCatch, 2);
}

TEST_F(CatchPlay, ASecondChanceKeepsTheCaughtKidsAndGivesTheStickBack) {
    startLevel(2);
    // The catch and the loss are called directly, which gives exactly one caught kid without
    // depending on how the walkers move.
    chase.kidCaught(0, *chase.otherKids[0]);
    chase.levelFailed();
    ASSERT_EQ(loop.phase(), Phase::Lost);
    EXPECT_FALSE(chase.joyStick->activeSelf());
    loop.secondChanceMiniGame();
    EXPECT_TRUE(kid(0).caught);
    EXPECT_FALSE(kid(1).caught);
    EXPECT_EQ(chase.finishedStudents, 1);
    EXPECT_TRUE(chase.joyStick->activeSelf());
    EXPECT_LT(Vector3::distance(playerAt(), chase.playerPos->transform().position()), 0.01F);
    // The second chance puts the player back at the start position, and a new tap sets the round
    // going, as at the first start.
    harness.tap(harness.screenCenter());
    EXPECT_TRUE(chase.playing);
}

TEST_F(CatchPlay, RunningIntoTheFirstKidCatchesTheKeyItCarries) {
    // The key is recorded under currentLevel, not levelCatch: this round plays catch level 0 but
    // writes keyCaught7. The value is stored before the level is prepared, which is when the
    // carrier is chosen.
    harness.store().SetInt("currentLevel", 7);
    startLevel(0);
    game::CatchOtherKid& carrier = kid(0);
    ASSERT_TRUE(carrier.hasKey);
    EXPECT_FALSE(kid(1).hasKey);
    // Checked in the hierarchy, so the key's parents have to be active as well for it to count as
    // shown.
    EXPECT_TRUE(carrier.key->keyObj->activeInHierarchy());
    putAhead(*chase.otherKids[0], 1.2F);
    chase.otherKids[1]->transform().setPosition(playerAt() + Vector3{0, 0, 2.0F});
    pushStickUp();
    ASSERT_TRUE(harness.runUntil([&] { return carrier.caught; }, 2.0));
    EXPECT_TRUE(carrier.key->caught);
    EXPECT_FALSE(carrier.key->keyObj->activeInHierarchy());
    EXPECT_EQ(game::KeyManager::Instance().keys, 1);
    EXPECT_EQ(harness.store().GetInt("keys", 0), 1);
    EXPECT_EQ(harness.store().GetInt("keyCaught7", 0), 1);

    // The level's key is gone for good: a second chance does not bring it back.
    harness.release();
    chase.levelFailed();
    loop.secondChanceMiniGame();
    EXPECT_FALSE(carrier.hasKey);
    EXPECT_FALSE(carrier.key->gameObject().activeSelf());
    // Still one key, so the second chance neither takes the caught key away nor counts it twice.
    EXPECT_EQ(game::KeyManager::Instance().keys, 1);
}

TEST_F(CatchPlay, TheKeyStaysAwayOnceCaughtOrWithThreeHeldButNotForTheKeysSwitch) {
    struct Case {
        const char* name;
        int keyCaught, keys, keysOn;
        bool carried;
    };
    ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
    // Every row sets all three inputs, so nothing carries over from the row before. Two keys held
    // still allow another and three do not, while keysOn at 0 makes no difference in this game.
    for (const Case c : {Case{"caught", 1, 0, 1, false}, Case{"three held", 0, 3, 1, false},
                         Case{"two held", 0, 2, 1, true}, Case{"keys off", 0, 0, 0, true}}) {
        SCOPED_TRACE(c.name);
        harness.store().SetInt("keyCaught0", c.keyCaught);
        harness.store().SetInt("keysOn", c.keysOn);
        game::KeyManager::Instance().keys = c.keys;
        // Whether the kid carries a key is settled during preparation, so no round has to be
        // started.
        loop.prepareMiniGame();
        EXPECT_EQ(kid(0).hasKey, c.carried);
        EXPECT_EQ(kid(0).key->gameObject().activeSelf(), c.carried);
    }
}

TEST_F(CatchPlay, TheLastLevelWrapsToTheFirst) {
    startLevel(12);
    // Playground 2 is set by hand so that the level and the playground reach their wrap in the
    // same win: 12 and 2 both go to 0.
    chase.levelPlaygroundType = 2;
    // The last of these calls completes the level by itself; the phase is read straight after,
    // with no frame run in between.
    for (int i = 0; i < chase.howManyKidsToCatch; ++i) {
        chase.kidCaught(i, *chase.otherKids[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(loop.phase(), Phase::Won);
    // The fallback of -1 tells a stored 0 apart from a value that was never written.
    EXPECT_EQ(harness.store().GetInt("levelCatch", -1), 0);
    EXPECT_EQ(harness.store().GetInt("playgroundType", -1), 0);
}

// Uses a plain TEST because the harness needs its own seed here, which the fixture does not pass.
// The singletons are fetched after the harness is built, and no start tap is sent: starting the
// round is left to the bot.
TEST(CatchBot, WinsALevelWithTeachersOnWatch) {
    testing_support::GameHarness harness({.seed = 3});
    MiniGamesManager& loop = MiniGamesManager::Instance();
    loop.playOnly(game::Catch);
    ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
    CatchManager::Instance().levelCatch = 8;
    loop.prepareMiniGame();
    game::Bot bot(harness.scene());
    const auto level = testing_support::botPlaysLevel(harness, bot, 60.0);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->miniGame, game::Catch);
    EXPECT_EQ(level->outcome, game::Bot::Outcome::Won);
}

} // namespace
