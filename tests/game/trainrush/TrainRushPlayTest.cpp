#include "engine/render/MeshRenderer.h"
#include "game/minigames/trainrush/TrainRushCoin.h"
#include "game/minigames/trainrush/TrainRushMaterial.h"
#include "game/minigames/trainrush/TrainRushMovingObstacle.h"
#include "tests/game/trainrush/TrainRushTestSupport.h"

#include <utility>
#include <vector>

namespace {

using trainrush_test::TrainRushPlay;

// Where on the track to swipe which way (-1 left, +1 right).
using Route = std::vector<std::pair<float, int>>;

// Clear of every obstacle to the finish line.
const Route clearRoute{{0.0F, 1},   {255.0F, -1}, {345.0F, -1}, {400.0F, 1},
                       {450.0F, 1}, {785.0F, -1}, {975.0F, 1}};
// Into the middle lane after the first checkpoint, where a barrier stands at 380.
const Route intoTheBarrierAfterTheCheckpoint{{0.0F, 1}, {255.0F, -1}};
// Through the fixed obstacles, then left in the middle lane of the oncoming car.
const Route intoTheOncomingCar{{0.0F, 1}, {255.0F, -1}, {345.0F, -1}, {400.0F, 1}};

struct TrainRushRoutes : TrainRushPlay {
    // Swipes along the route; false when the train stopped on the way.
    bool follow(const Route& route) {
        for (const auto& [at, direction] : route) {
            if (!driveTo(at)) {
                return false;
            }
            direction < 0 ? swipeLeft() : swipeRight();
        }
        return true;
    }
    bool crashes() {
        return driveUntil([&] { return rush.crashed; }, 60.0);
    }
};

TEST_F(TrainRushRoutes, CrossingTheFinishWinsAndTheTrainGlidesToAHalt) {
    startLevel();
    ASSERT_TRUE(follow(clearRoute));
    ASSERT_TRUE(driveUntil([&] { return loop.currentLevel == 1; }, 60.0));
    EXPECT_FALSE(rush.crashed);
    EXPECT_FALSE(rush.playing);
    EXPECT_FALSE(rush.prepared);
    EXPECT_EQ(rush.newSpeed, 0.0F);
    const float finishedAt = distance();
    harness.seconds(3.0);
    EXPECT_LT(rush.currentSpeed, 0.05F);
    EXPECT_GT(distance(), finishedAt + 1.0F); // it glided on past the line
    EXPECT_LT(cameraXDrift, 1e-4F);
    auto& store = harness.store();
    EXPECT_EQ(store.GetInt("backgroundTypeTrainRush", -1), 1);
    EXPECT_EQ(store.GetInt("levelTrainRush", -1), 1);
    EXPECT_EQ(store.GetInt("backgroundTypeRushTrainMaterial", -1), 1);
    EXPECT_EQ(store.GetInt("backgroundTypeRushEnvironmentnMaterial", -1), 1);
}

TEST_F(TrainRushRoutes, AFixedObstacleStopsTheTrainDeadAndLoses) {
    startLevel();
    ASSERT_TRUE(crashes()); // the middle lane is blocked at 120
    EXPECT_NEAR(distance(), 120.0F - 4.0F, 3.0F);
    EXPECT_EQ(rush.currentSpeed, 0.0F);
    EXPECT_FALSE(rush.playing);
    const float stoppedAt = distance();
    EXPECT_TRUE(loop.finishedMiniGame());
    harness.seconds(3.0);
    EXPECT_EQ(distance(), stoppedAt);
    EXPECT_EQ(loop.currentLevel, 0);
    EXPECT_EQ(harness.store().GetInt("levelTrainRush", -1), -1); // never written
    // The camera pulls 10 units in along the track, never sideways.
    EXPECT_NEAR(view.offsetRushCrash.z, -10.0F, 0.1F);
    EXPECT_EQ(cameraPosition().x, cameraX);
}

TEST_F(TrainRushRoutes, TheOncomingCarStopsWhereItHitsTheTrain) {
    startLevel();
    ASSERT_TRUE(follow(intoTheOncomingCar));
    ASSERT_TRUE(crashes());
    EXPECT_EQ(rush.currentLane, 0);
    const auto obstacles = harness.scene().findObjectsOfType<game::TrainRushMovingObstacle>();
    const auto hit = std::find_if(obstacles.begin(), obstacles.end(), [](const auto* o) {
        return o->train->transform().localPosition().z > 1.0F;
    });
    ASSERT_NE(hit, obstacles.end());
    EXPECT_FALSE((*hit)->moving);
    const float stoppedAt = (*hit)->train->transform().position().z;
    harness.seconds(1.0);
    EXPECT_EQ((*hit)->train->transform().position().z, stoppedAt);
    EXPECT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 5.0));
}

TEST_F(TrainRushRoutes, ASecondChanceRestartsFromTheLastCheckpointInTheMiddleLane) {
    startLevel();
    ASSERT_TRUE(follow(intoTheBarrierAfterTheCheckpoint));
    ASSERT_TRUE(crashes());
    ASSERT_NEAR(-rush.checkPointPos.z, 330.0F, 6.0F);
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 5.0));
    loop.secondChanceMiniGame();
    EXPECT_EQ(rush.train->transform().localPosition(), rush.checkPointPos);
    EXPECT_FALSE(rush.crashed);
    EXPECT_TRUE(rush.prepared);
    EXPECT_FALSE(rush.playing);
    EXPECT_EQ(rush.currentLane, 0);
    for (const auto& part : rush.trainWagons) {
        EXPECT_EQ(part->transform().localPosition().x, 0.0F);
    }
    for (const auto* coin : harness.scene().findObjectsOfType<game::TrainRushCoin>(true)) {
        EXPECT_TRUE(coin->coin->activeSelf());
    }
    // It waits for the tap; the finger that starts it may swipe at once.
    const float restartAt = distance();
    harness.seconds(1.0);
    EXPECT_EQ(distance(), restartAt);
    swipeLeft(); // clear of the barrier at 380 this time
    ASSERT_TRUE(rush.playing);
    harness.seconds(2.2);
    EXPECT_FALSE(rush.crashed);
    EXPECT_GT(distance(), 390.0F);
    EXPECT_NEAR(view.offsetRushCrash.z, 0.0F, 0.1F);
}

TEST_F(TrainRushRoutes, WithoutACheckpointTheSecondChanceRestartsAtTheStart) {
    startLevel();
    ASSERT_TRUE(crashes());
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 5.0));
    loop.secondChanceMiniGame();
    EXPECT_EQ(rush.train->transform().localPosition(), engine::Vector3{});
}

TEST_F(TrainRushRoutes, TheCameraKeepsTheOffsetItTookFromTheFirstStart) {
    startLevel();
    const engine::Vector3 offset = view.offsetRush;
    ASSERT_TRUE(crashes());
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 5.0));
    loop.retry();
    harness.seconds(3.0); // the crash offset eases back out
    EXPECT_EQ(view.offsetRush, offset);
    const engine::Vector3 behind = cameraPosition() - rush.train->transform().position();
    EXPECT_NEAR(behind.z, offset.z + view.offsetXRush.z, 0.01F);
    EXPECT_NEAR(behind.y, offset.y, 0.01F);
    EXPECT_EQ(cameraPosition().x, view.initialRushX);
}

// A crash pulses heavily for the hit and lightly for the loss, unless haptics are off.
struct CrashPulses : TrainRushRoutes, ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CrashPulses, FollowTheVibrationSwitch) {
    const auto [vibration, expected] = GetParam();
    harness.store().SetInt("vibration", vibration);
    startLevel();
    ASSERT_TRUE(driveUntil([&] { return distance() > 100.0F; }, 10.0));
    const int before = pulses();
    ASSERT_TRUE(crashes());
    EXPECT_EQ(pulses() - before, expected);
}

INSTANTIATE_TEST_SUITE_P(TrainRush, CrashPulses, ::testing::Values(std::pair{0, 2}, std::pair{1, 0}));

TEST_F(TrainRushRoutes, ACoinPlaysItsPickThenHidesAndPulsesLightly) {
    startLevel();
    swipeLeft(); // a row of coins leads down the left lane to the first barrier
    const int before = pulses();
    ASSERT_TRUE(driveTo(110.0F));
    harness.seconds(0.5);
    int hidden = 0;
    for (const auto* coin : harness.scene().findObjectsOfType<game::TrainRushCoin>(true)) {
        hidden += coin->coin->activeSelf() ? 0 : 1;
    }
    EXPECT_EQ(hidden, 4);
    EXPECT_EQ(pulses() - before, 4);
    EXPECT_EQ(loop.coinsWon, 0.0F);
}

// Lane changes: the wagons follow the engine one after another.
struct TrainRushSwipes : TrainRushPlay {
    void SetUp() override { startLevel(); }
};

TEST_F(TrainRushSwipes, TheWagonsFollowTheEngineOneAfterAnother) {
    swipeRight();
    harness.frames(6); // 0.1 s: the engine is sliding, the last wagon has not started yet
    const auto x = [&](std::size_t part) { return rush.trainWagons[part]->transform().localPosition().x; };
    EXPECT_GT(x(0), 0.5F);
    EXPECT_EQ(x(rush.trainWagons.size() - 1), 0.0F);
    harness.seconds(1.0);
    for (std::size_t i = 0; i < rush.trainWagons.size(); ++i) {
        EXPECT_EQ(x(i), 10.0F) << i;
    }
    EXPECT_EQ(rush.currentLane, 1);
}

TEST_F(TrainRushSwipes, ASwipeTowardsTheOuterEdgeIsIgnoredAndNotBuffered) {
    swipeRight();
    harness.seconds(0.6);
    swipeRight();
    EXPECT_FALSE(rush.swipeDelayCheck);
    harness.seconds(0.6);
    EXPECT_EQ(rush.currentLane, 1);
}

// From lane 1, a second left swipe while the engine still slides.
struct BufferedSwipe {
    double gap;    // seconds between the two swipes
    int finalLane; // where the train ends up
};

struct TrainRushBufferedSwipes : TrainRushSwipes, ::testing::WithParamInterface<BufferedSwipe> {};

TEST_P(TrainRushBufferedSwipes, AreCarriedOutOnlyWhenTheEngineSettlesInTime) {
    swipeRight();
    harness.seconds(0.6);
    swipe({-300.0F, 0.0F}, 0.05);
    harness.seconds(GetParam().gap);
    swipe({-300.0F, 0.0F}, 0.05);
    harness.seconds(1.0);
    EXPECT_EQ(rush.currentLane, GetParam().finalLane);
    EXPECT_EQ(rush.trainWagons.front()->transform().localPosition().x, 10.0F * GetParam().finalLane);
}

// The engine settles 0.3 s after the first swipe; a buffered swipe lives 0.15 s.
INSTANTIATE_TEST_SUITE_P(TrainRush, TrainRushBufferedSwipes,
                         ::testing::Values(BufferedSwipe{0.1, -1}, BufferedSwipe{0.0, 0}));

struct AngledSwipe {
    engine::Vector2 travel;
    int lane;
};

struct TrainRushAngledSwipes : TrainRushSwipes, ::testing::WithParamInterface<AngledSwipe> {};

TEST_P(TrainRushAngledSwipes, MoveOnlyWithinThirtyDegreesOfTheAxis) {
    swipe(GetParam().travel);
    harness.seconds(0.6);
    EXPECT_EQ(rush.currentLane, GetParam().lane);
}

INSTANTIATE_TEST_SUITE_P(TrainRush, TrainRushAngledSwipes,
                         ::testing::Values(AngledSwipe{{-173.2F, 100.0F}, 0},  // a hair past 30 degrees
                                           AngledSwipe{{-173.4F, 100.0F}, -1}, // a hair within
                                           AngledSwipe{{5.0F, 0.0F}, 1},       // any length will do
                                           AngledSwipe{{0.0F, 300.0F}, 0},     // up
                                           AngledSwipe{{0.0F, -300.0F}, 0}));  // down

// Win after win the scenery, the counters and the colours move on.
struct Progress {
    int scenery;
    int levelBefore; // "currentLevel" at the win
    int nextScenery;
};

struct TrainRushProgress : TrainRushPlay, ::testing::WithParamInterface<Progress> {};

TEST_P(TrainRushProgress, WrapsAsTheLevelNumberSays) {
    const Progress p = GetParam();
    harness.store().SetInt("currentLevel", p.levelBefore);
    rush.levelPlaygroundType = rush.level = p.scenery;
    rush.currentTrainMaterial = 3; // the last of four liveries
    rush.currentEnvironmentMaterial = 2;
    loop.playOnly(game::TrainRush);
    startLevel();
    rush.finishLine();
    auto& store = harness.store();
    EXPECT_EQ(store.GetInt("backgroundTypeTrainRush", -1), p.nextScenery);
    EXPECT_EQ(store.GetInt("levelTrainRush", -1), p.nextScenery);
    EXPECT_EQ(store.GetInt("backgroundTypeRushTrainMaterial", -1), 0);
    EXPECT_EQ(store.GetInt("backgroundTypeRushEnvironmentnMaterial", -1), 3);
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 5.0));
    loop.continueGame();
    harness.seconds(0.1);
    for (std::size_t i = 0; i < rush.playgroundType.size(); ++i) {
        EXPECT_EQ(rush.playgroundType[i]->activeSelf(), static_cast<int>(i) == p.nextScenery) << i;
    }
    // The new colours are on the train and the ground.
    for (const auto* paint : harness.scene().findObjectsOfType<game::TrainRushMaterial>(true)) {
        if (paint->mainTrain) {
            EXPECT_EQ(paint->rend->sharedMaterial(), rush.mainTrainMaterial[0]);
        }
        if (paint->grass) {
            EXPECT_EQ(paint->rend->sharedMaterial(), rush.grassMaterial[3]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TrainRush, TrainRushProgress,
                         ::testing::Values(Progress{0, 0, 1}, Progress{3, 2, 0}, Progress{3, 4, 1},
                                           Progress{3, 40, 1}));

TEST_F(TrainRushPlay, ASceneryIndexOutsideTheListShowsTheFirstSetWithoutStoringIt) {
    rush.levelPlaygroundType = 9;
    waitForLevel();
    EXPECT_EQ(rush.levelPlaygroundType, 0);
    EXPECT_TRUE(rush.playgroundType[0]->activeSelf());
    EXPECT_EQ(harness.store().GetInt("backgroundTypeTrainRush", -1), -1);
}

} // namespace
