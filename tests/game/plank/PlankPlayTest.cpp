/*
 * Runs the plank game, where the train waits at each gap until a held press has grown a plank
 * across it. A plank is judged when it is made: between minY and maxY it carries the train, below
 * that the train falls, and above it the manager is marked as failed too and the train falls
 * later. Most tests go through startLevel(), waitAtGap(), layPlank() and crossGap(), then read the
 * plank, the manager, the loop and the store. Some set a length directly where a held press could
 * not hit it exactly.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/ServiceHost.h"
#include "engine/spline/SplineFollower.h"
#include "game/bot/Bot.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/Follow3D.h"
#include "tests/game/plank/PlankTestSupport.h"

#include <cmath>
#include <optional>

namespace {

using plank_test::Plank;
using plank_test::PlankPlay;
using plank_test::TrainPlank;

// The judgement texts are found by the object they follow, here the tip of one plank.
int textsFollowing(engine::Scene& scene, const engine::GameObject* tip) {
    int count = 0;
    for (const auto* text : scene.findObjectsOfType<game::Follow3D>()) {
        count += text->objectToFollow.get() == tip ? 1 : 0;
    }
    return count;
}

TEST_F(PlankPlay, PlanksOfTheRightLengthCarryTheTrainToTheFinish) {
    startLevel();
    const auto gaps = planks();
    ASSERT_EQ(gaps.size(), 3U);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        crossGap();
        EXPECT_EQ(manager.savedPlank, static_cast<int>(i));
    }
    ASSERT_TRUE(harness.runUntil([&] { return won(); }, 20.0));
    EXPECT_EQ(loop.currentLevel, 1);
    for (const Plank* plank : gaps) {
        EXPECT_FALSE(plank->failed);
        // Which band the tip lands in is left open; any of the three judgements will do for a
        // plank that holds.
        EXPECT_TRUE(plank->didPerfect || plank->didGreat || plank->didGood) << plank->number;
    }
    EXPECT_FALSE(manager.prepared);
    EXPECT_EQ(harness.store().GetInt("backgroundTypePlank", -1), 1);
    EXPECT_EQ(harness.store().GetInt("levelPlank", -1), 1);
    // The train brakes a second after the line and the level is reported once.
    harness.seconds(2.0);
    EXPECT_EQ(train().splineControllers.front()->speed(), 0.0F);
    EXPECT_EQ(loop.currentLevel, 1);
}

// The bot wins level after level and so walks the whole cycle of sets, each on its own track.
TEST_F(PlankPlay, TheBotWinsEverySetOfTheCycle) {
    waitForLevel();
    game::Bot bot(harness.scene());
    std::vector<int> setsPlayed;
    // Four levels for three sets, so that the step from the last set back to the first is played
    // as well.
    for (int played = 0; played < 4; ++played) {
        // Noted before the level is played, because a win moves the manager on to the next set.
        setsPlayed.push_back(manager.levelPlaygroundType);
        std::optional<game::Bot::Level> level;
        ASSERT_TRUE(harness.runUntil(
            [&] {
                bot.step();
                level = bot.takeFinishedLevel();
                return level.has_value();
            },
            60.0));
        EXPECT_EQ(level->miniGame, game::Plank);
        EXPECT_EQ(level->outcome, game::Bot::Outcome::Won) << "set " << setsPlayed.back();
    }
    // The player's level number is below the number of sets at the first wrap: back to the first.
    EXPECT_EQ(setsPlayed, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(PlankPlay, ATooShortPlankDropsTheTrainIntoTheRiver) {
    startLevel();
    waitAtGap();
    Plank& first = *planks().front();
    layPlank(first.minY * 0.5F);
    EXPECT_TRUE(first.failed);
    // The manager's flag stands for a plank that is too long, so a short one marks just the plank
    // itself.
    EXPECT_FALSE(manager.failed);
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 10.0));
    EXPECT_EQ(loop.phase(), game::MiniGamesManager::Phase::Lost);
    EXPECT_FALSE(manager.prepared);
    EXPECT_TRUE(first.plankPhysics->activeSelf());
    harness.seconds(1.0);
    TrainPlank& t = train();
    // In the fall each visible part is swapped for the physics part at the same index, which has
    // to be non-kinematic for gravity to move it.
    for (std::size_t i = 0; i < t.trainParts.size(); ++i) {
        EXPECT_FALSE(t.trainParts[i]->activeSelf());
        EXPECT_TRUE(t.trainPartsPhysics[i]->activeSelf());
        EXPECT_FALSE(t.trainPartsPhysics[i]->getComponent<engine::Rigidbody>()->isKinematic());
    }
    EXPECT_LT(t.trainPartsPhysics.front()->transform().position().y, -0.3F); // under the water
}

TEST_F(PlankPlay, HoldingToTheLimitMakesATooLongPlankThatDropsTheTrainLater) {
    startLevel();
    waitAtGap();
    Plank& first = *planks().front();
    // The finger stays down, so the plank is made by growing past maxPlankLimit. The release
    // further down comes when there is no plank left to make.
    harness.press(screenPoint());
    ASSERT_TRUE(harness.runUntil([&] { return !manager.makingPlank; }, 2.0)); // made without a release
    EXPECT_GT(first.currentScaleY, first.maxPlankLimit);
    EXPECT_TRUE(first.failed);
    EXPECT_TRUE(manager.failed);
    harness.release();
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 10.0));
    EXPECT_EQ(loop.phase(), game::MiniGamesManager::Phase::Lost);
    EXPECT_FALSE(first.didPerfect || first.didGreat || first.didGood);
}

TEST_F(PlankPlay, PlanksAtExactlyTheEndsOfTheRangeHold) {
    startLevel();
    Plank& first = *planks().front();
    struct Case {
        float length;
        bool fails;
        bool failsLong;
    };
    // The range includes both ends: minY and maxY hold, and 0.001 outside either one fails.
    // Calling plankFinish() with a set length tests these values exactly, which growth by frames
    // would step over.
    for (const Case c : {Case{first.minY, false, false}, Case{first.maxY, false, false},
                         Case{first.minY - 0.001F, true, false}, Case{first.maxY + 0.001F, true, true}}) {
        first.resetPlank();
        // All four cases share one plank and one manager, so both flags are cleared to keep a case
        // from passing on the result of the one before.
        manager.failed = false;
        first.currentScaleY = c.length;
        first.plankFinish();
        EXPECT_EQ(first.failed, c.fails) << c.length;
        EXPECT_EQ(manager.failed, c.failsLong) << c.length;
    }
}

TEST_F(PlankPlay, AFingerDownBeforeTheGapGrowsNothingUntilItPressesAgain) {
    startLevel();
    crossGap();
    harness.seconds(0.6); // rolling again
    // The press only tests something if it starts before the train reaches the next gap.
    ASSERT_FALSE(atGap());
    harness.press(screenPoint());
    waitAtGap();
    harness.seconds(0.3);
    // Index 1 is the second plank; the first gap was crossed before the early press.
    Plank& first = *planks()[1];
    EXPECT_EQ(first.currentScaleY, 0.0F);
    harness.release();
    harness.frames(2);
    EXPECT_TRUE(manager.makingPlank); // the release made no plank
    layPlank(middle(first));
    EXPECT_GT(first.currentScaleY, 0.0F);
    EXPECT_FALSE(first.failed);
}

// The train rolls to the first gap before the level starts; the tap that starts it lays no plank.
TEST_F(PlankPlay, TheStartTapAtAGapLaysNoPlank) {
    waitForLevel();
    waitAtGap();
    // Held for 0.2 s, long enough for a visible plank if the start tap counted as a building
    // press.
    harness.hold(screenPoint(), 0.2);
    harness.frames(2);
    ASSERT_TRUE(manager.playing);
    EXPECT_EQ(manager.currentPlank, 0);
    EXPECT_EQ(planks().front()->currentScaleY, 0.0F);
    crossGap();
    EXPECT_EQ(manager.currentPlank, 1);
    EXPECT_FALSE(planks().front()->failed);
}

TEST_F(PlankPlay, SecondChanceKeepsTheCrossedPlanksAndRebuildsTheFailedOne) {
    startLevel();
    crossGap();
    waitAtGap();
    // Where each part of the train stands at the second gap, noted before the fall so that the
    // position after the second chance can be compared with it.
    const std::vector<float> stop = [&] {
        std::vector<float> at;
        for (const auto& f : train().splineControllers) {
            at.push_back(f->distance());
        }
        return at;
    }();
    layPlank(0.02F);
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 10.0));
    const auto gaps = planks();
    // The plank already crossed must keep exactly this length, while the failed one goes back to
    // zero.
    const float laid = gaps[0]->currentScaleY;

    ASSERT_TRUE(harness.runUntil([] { return game::Menus::Instance().secondChanceActive; }, 5.0));
    game::Menus::Instance().secondChanceReward(); // as the video pays out
    EXPECT_EQ(manager.currentPlank, 1);
    EXPECT_TRUE(manager.prepared);
    EXPECT_FALSE(manager.playing);
    EXPECT_EQ(gaps[0]->currentScaleY, laid);
    EXPECT_EQ(gaps[1]->currentScaleY, 0.0F);
    EXPECT_FALSE(gaps[1]->failed);
    EXPECT_FALSE(gaps[1]->plankPhysics->activeSelf());
    TrainPlank& t = train();
    for (std::size_t i = 0; i < t.splineControllers.size(); ++i) {
        // A little behind the stop, so the train runs into the gap's stop volume again.
        EXPECT_NEAR(t.splineControllers[i]->distance(), stop[i] - TrainPlank::reentryBackOff, 1e-4F);
        EXPECT_TRUE(t.trainParts[i]->activeSelf());
        EXPECT_FALSE(t.trainPartsPhysics[i]->activeSelf());
    }
    // The second chance leaves the level prepared but not playing, so it takes another start tap.
    waitForLevel();
    harness.tap(screenPoint());
    ASSERT_TRUE(manager.playing);
    waitAtGap();
    EXPECT_EQ(manager.plankInMaking(), gaps[1]);
    // Two of the three gaps remain: the one that failed and the last.
    crossGap();
    crossGap();
    ASSERT_TRUE(harness.runUntil([&] { return won(); }, 20.0));
    EXPECT_EQ(loop.currentLevel, 1);
}

// A tip on the line between two bands lands in both: two texts, each for the best judgement so far.
TEST_F(PlankPlay, ATipOnTheLineBetweenTwoBandsGivesTwoTexts) {
    startLevel();
    waitAtGap();
    Plank& first = *planks().front();
    // The range has five equal bands, with perfect in the middle and great on both sides of it.
    // With minY 1 and maxY 2 a band would be 0.2 wide and this tip at 1.4, the line where great
    // ends and perfect begins.
    const float band = (first.maxY - first.minY) / 5.0F;
    first.currentScaleY = first.minY + band * 2.0F; // great meets perfect
    // The length is set without growing the plank, so the object has to be scaled by hand to bring
    // its tip to the same place.
    first.plankObject->transform().setLocalScale({1.0F, first.currentScaleY, 1.0F});
    manager.madePlank();
    harness.seconds(0.7);
    EXPECT_TRUE(first.didPerfect);
    EXPECT_TRUE(first.didGreat);
    EXPECT_FALSE(first.didGood);
    EXPECT_EQ(textsFollowing(harness.scene(), first.plankPerfect.get()), 2);
    EXPECT_TRUE(first.plankFlash->activeSelf());
    // The flash is still on 0.7 s after the plank was made and must be off 2.3 s after it.
    harness.seconds(1.6);
    EXPECT_FALSE(first.plankFlash->activeSelf());
}

// A hold pulses every 0.1 s and the fall once more; with "vibration" 1 nothing pulses.
TEST_F(PlankPlay, HoldingAndFallingPulseUnlessVibrationIsOff) {
    for (const int vibration : {0, 1}) {
        harness.store().SetInt("vibration", vibration);
        useSet(0);
        harness.tap(screenPoint());
        waitAtGap();
        // The counter runs on through both rounds, so the checks use differences from the value
        // before the press.
        const auto pulses = [&] { return harness.scene().system<engine::ServiceHost>().hapticPulses(); };
        const int before = pulses();
        harness.press(screenPoint());
        // Stops short of the growth limit, so only pulses of the hold are counted: 0.25 s leaves
        // room for two at 0.1 s intervals.
        harness.seconds(0.25); // made by its limit after about 0.29 s
        const int whileHolding = pulses() - before;
        harness.release();
        ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 10.0));
        if (vibration == 0) {
            EXPECT_GE(whileHolding, 2);
            EXPECT_EQ(pulses() - before, whileHolding + 1); // the fall
        } else {
            EXPECT_EQ(pulses(), before);
        }
    }
}

// The set being played, the stored level number and the set expected after the win.
struct Wrap {
    int set;
    int levelNumber; // "currentLevel" before the win
    int expected;
};

struct PlankWrap : PlankPlay, ::testing::WithParamInterface<Wrap> {};

TEST_P(PlankWrap, AWinAdvancesTheSetAndTheCounterWithTheWrap) {
    const Wrap w = GetParam();
    waitForLevel();
    // Both the counter and the set start from the same value, as the test expects them to move on
    // together.
    manager.level = w.set;
    useSet(w.set);
    harness.tap(screenPoint());
    harness.store().SetInt("currentLevel", w.levelNumber);
    // The stored number and the loop's own count are separate, so the win is recognised by the
    // loop's count going up by one, whatever number was stored.
    const int before = loop.currentLevel;
    for (std::size_t i = 0; i < planks().size(); ++i) {
        crossGap();
    }
    ASSERT_TRUE(harness.runUntil([&] { return loop.currentLevel == before + 1; }, 20.0));
    EXPECT_EQ(manager.levelPlaygroundType, w.expected);
    EXPECT_EQ(harness.store().GetInt("backgroundTypePlank", -1), w.expected);
    EXPECT_EQ(harness.store().GetInt("levelPlank", -1), w.expected);
}

// Sets 0 and 1 simply lead to the next. After set 2, the last of three, the level number decides:
// 2 is below three and leads back to 0, while 3 and 12 are not and lead to 1.
INSTANTIATE_TEST_SUITE_P(Cycle, PlankWrap,
                         ::testing::Values(Wrap{0, 0, 1}, Wrap{1, 5, 2}, Wrap{2, 2, 0}, Wrap{2, 3, 1},
                                           Wrap{2, 12, 1}));

TEST_F(PlankPlay, AStoredSetOutsideTheTablePlaysTheFirst) {
    waitForLevel();
    // There are three sets, so index 7 has no entry and must fall back to 0.
    useSet(7);
    EXPECT_EQ(manager.levelPlaygroundType, 0);
    EXPECT_TRUE(manager.playgroundType[0]->activeSelf());
    EXPECT_FALSE(manager.playgroundType[1]->activeSelf());
}

TEST_F(PlankPlay, TheCameraFollowsTheTrainWithTheOffsetOfItsStart) {
    auto& camera = game::CameraChangeView::Instance();
    startLevel();
    ASSERT_TRUE(camera.plankGame);
    ASSERT_TRUE(camera.offsetPlankDone);
    const engine::Vector3 offset = camera.offsetPlank;
    crossGap();
    waitAtGap();
    harness.seconds(3.0); // the smoothing settles while the train waits
    EXPECT_EQ(camera.trainPlank.get(), train().objectToFollow.get());
    // The camera's goal is the followed object plus the fixed offset plus the offset for the
    // current direction. Smoothing only approaches it, hence the tolerance of 0.05.
    const engine::Vector3 wanted =
        camera.trainPlank->transform().position() + camera.offsetPlank + camera.currentOffsetPlankDirection;
    EXPECT_LT(engine::Vector3::distance(camera.cam->transform().position(), wanted), 0.05F);
    loop.prepareMiniGame();
    harness.frames(2);
    // Preparing the level again after the camera has travelled must not change the offset in x or
    // z, or the view would drift from one round to the next.
    EXPECT_EQ(camera.offsetPlank.x, offset.x);
    EXPECT_EQ(camera.offsetPlank.z, offset.z);
}

} // namespace
