#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/flow/Menus.h"
#include "game/minigames/railvex/ObstacleHit.h"
#include "game/minigames/railvex/TrainCar.h"
#include "game/minigames/railvex/TrainCarsObstacle.h"
#include "game/minigames/railvex/TrainPiece.h"
#include "tests/game/railvex/RailvexTestSupport.h"

namespace {

using railvex_test::RailvexPlay;

TEST_F(RailvexPlay, DrivingIntoTheStationWinsAndTheTrainBrakesToAStop) {
    usePiece(0);
    startLevel();
    leverTo(0.5F);
    EXPECT_NEAR(train.force, 0.5F, 0.02F);
    ASSERT_TRUE(driveUntil([&] { return loop.currentLevel == 1; }, 60.0));
    EXPECT_TRUE(train.inEndArea);
    EXPECT_EQ(train.livesLeft, 3);
    EXPECT_FALSE(train.playing());
    EXPECT_EQ(train.force, 0.0F);
    harness.seconds(3.0);
    EXPECT_LT(train.speed, 0.05F);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeTrain", -1), 1);
    EXPECT_EQ(harness.store().GetInt("levelTrain", -1), 1);
}

TEST_F(RailvexPlay, FullLeverOverheatsTheEngineAndLoses) {
    usePiece(0);
    startLevel();
    leverTo(1.0F);
    ASSERT_TRUE(driveUntil([&] { return loop.finishedMiniGame(); }, 10.0));
    EXPECT_GE(train.temperature, 0.99F);
    EXPECT_FALSE(train.playing());
    EXPECT_EQ(loop.currentLevel, 0);
    EXPECT_EQ(train.force, 0.0F);
}

// The gauge's cover shrinks as the engine heats: what it leaves uncovered is the heat reached.
TEST_F(RailvexPlay, TheGaugeFillsIntoItsRedZoneAsTooHotWarnsAndTheWarningGoesWithTheRound) {
    usePiece(0);
    startLevel();
    const auto heatShown = [&] { return 1.0F - train.temperatureObj->transform().localScale().z; };
    const engine::Text& warning = *train.cautionObj->getComponentInChildren<engine::Text>(true);
    EXPECT_LT(heatShown(), 0.05F);
    leverTo(1.0F);
    ASSERT_TRUE(driveUntil([&] { return train.cautionActive; }, 10.0));
    harness.frame();
    EXPECT_GE(heatShown(), game::RailvexManager::cautionLevel - 0.02F) << "the fill is at the red zone";
    EXPECT_GT(warning.effectiveAlpha(), 0.5F);

    ASSERT_TRUE(driveUntil([&] { return loop.finishedMiniGame(); }, 10.0));
    const auto endScreenUp = [&] {
        return harness.scene().find("SecondChanceMenu") != nullptr ||
               harness.scene().find("MiniGameFailedMenu") != nullptr;
    };
    ASSERT_TRUE(driveUntil(endScreenUp, 3.0));
    harness.frame();
    EXPECT_EQ(warning.effectiveAlpha(), 0.0F) << "nothing of the play reads through the loss screens";
}

TEST_F(RailvexPlay, LeverAtSevenTenthsNeverOverheats) {
    usePiece(4);
    startLevel();
    leverTo(0.7F);
    harness.seconds(20.0);
    EXPECT_LT(train.temperature, 0.5F);
    EXPECT_FALSE(train.cautionActive);
}

TEST_F(RailvexPlay, DragDownLowersTheLeverWithinItsRange) {
    startLevel();
    leverTo(0.6F);
    leverTo(0.2F);
    EXPECT_NEAR(train.force, 0.2F, 0.02F);
    leverTo(-1.0F);
    EXPECT_EQ(train.force, train.minForce);
    leverTo(3.0F);
    EXPECT_EQ(train.force, train.maxForce);
}

// A finger lifted and put down higher up, both in frames that run no physics step: the new press
// starts a new slide instead of jumping the lever by the distance between the two presses.
TEST_F(RailvexPlay, ALiftAndPressInFramesWithoutAStepStartANewSlide) {
    usePiece(4);
    startLevel();
    leverTo(0.3F);
    const float before = train.force;
    const engine::Vector2 low{540.0F, 300.0F};
    const engine::Vector2 high{540.0F, 1500.0F};
    harness.press(low);
    harness.frames(3);
    harness.releaseAt(low);
    harness.frameWithoutStep();
    harness.pressAt(high);
    harness.frameWithoutStep();
    harness.frames(3);
    harness.release();
    EXPECT_NEAR(train.force, before, 0.01F);
}

// The train waits on a level crossing and the cars run into it.
struct CrossingHits : RailvexPlay {
    static constexpr float crossingX = -95.0F;
    void stopOnTheCrossing(int hearts = 1) {
        usePiece(2);
        startLevel();
        harness.store().SetInt("trainHearts", hearts); // after start-up copied the remote defaults
        leverTo(0.5F);
        ASSERT_TRUE(driveUntil([&] { return trainX() < crossingX + 6.0F; }, 40.0));
        leverTo(0.0F);
        ASSERT_TRUE(driveUntil([&] { return train.speed < 0.01F; }, 5.0));
        ASSERT_GT(trainX(), crossingX); // still before the road, its nose over it
    }
};

TEST_F(CrossingHits, ThreeHitsLoseTheLevel) {
    stopOnTheCrossing();
    ASSERT_TRUE(driveUntil([&] { return loop.finishedMiniGame(); }, 30.0));
    EXPECT_EQ(train.livesLeft, 0);
    EXPECT_EQ(loop.currentLevel, 0);
}

TEST_F(CrossingHits, WithoutHeartsTheFirstHitLoses) {
    stopOnTheCrossing(0);
    ASSERT_TRUE(driveUntil([&] { return loop.finishedMiniGame(); }, 30.0));
    EXPECT_EQ(train.livesLeft, 2);
}

TEST_F(CrossingHits, SecondChanceContinuesWhereTheTrainStoppedWithOneHeart) {
    stopOnTheCrossing();
    ASSERT_TRUE(driveUntil([&] { return loop.finishedMiniGame(); }, 30.0));
    const float stoppedAt = trainX();
    loop.secondChanceMiniGame();
    EXPECT_EQ(train.livesLeft, 1);
    EXPECT_EQ(train.temperature, 0.0F);
    EXPECT_TRUE(train.prepared());
    EXPECT_NEAR(trainX(), stoppedAt, 0.5F);
    harness.frame();
    // Every obstacle of the piece stands again, none knocked loose.
    const auto obstacles = harness.scene().findObjectsOfType<game::ObstacleHit>();
    ASSERT_FALSE(obstacles.empty());
    for (const auto* o : obstacles) {
        EXPECT_FALSE(o->hit);
    }
    harness.tap(startTapPoint());
    ASSERT_TRUE(train.playing());
    leverTo(0.6F);
    EXPECT_TRUE(driveUntil([&] { return loop.currentLevel == 1 || loop.finishedMiniGame(); }, 60.0));
}

// A skipped level ends the play in progress: drags in the shop opened next never drive the train.
TEST_F(RailvexPlay, ASkippedLevelLeavesNoTrainRunningUnderTheShop) {
    usePiece(4);
    startLevel();
    leverTo(0.5F);
    loop.skipLevel();
    EXPECT_FALSE(train.playing());
    harness.seconds(1.0);
    tapButton("ShopButton");
    ASSERT_TRUE(game::Menus::Instance().inShop);
    leverTo(1.0F);
    harness.seconds(3.0);
    EXPECT_EQ(train.force, 0.0F);
    EXPECT_FALSE(loop.finishedMiniGame()) << "no loss behind the shop";
}

// Cars of either direction, knocked by the train, fly ahead of it (the world's -x); a knocked car
// the pool sends again drives its lane instead of lying where it fell.
TEST_F(RailvexPlay, AKnockedCarFliesAheadOfTheTrainAndDrivesItsLaneWhenReused) {
    usePiece(2);
    startLevel();
    harness.frame();
    for (const bool goingRight : {true, false}) {
        SCOPED_TRACE(goingRight);
        auto* crossing = harness.scene().findObjectOfType<game::TrainCarsObstacle>();
        ASSERT_NE(crossing, nullptr);
        crossing->goingRight = goingRight;
        const int slot = crossing->currentCar;
        crossing->createNewCar();
        game::TrainCar& car = *crossing->cars[static_cast<std::size_t>(slot)];
        auto& body = *car.gameObject().getComponent<engine::Rigidbody>();
        harness.frame();
        car.gameObject().getComponent<game::ObstacleHit>()->obstacleHit();
        harness.seconds(0.1);
        EXPECT_LT(body.velocity().x, -1.0F);

        crossing->currentCar = slot;
        crossing->createNewCar();
        EXPECT_TRUE(body.isKinematic());
        const float startZ = car.transform().position().z;
        harness.seconds(0.5);
        EXPECT_GT(std::abs(car.transform().position().z - startZ), 1.0F) << "drives its lane again";
        EXPECT_NEAR(car.transform().position().y, car.yPos, 0.01F);
    }
}

TEST_F(RailvexPlay, PieceIndexAndLevelWrapTogether) {
    harness.store().SetInt("backgroundTypeTrain", 4);
    train.levelPlaygroundType = 4;
    train.level = 4;
    startLevel();
    train.reachedEnd();
    EXPECT_EQ(train.levelPlaygroundType, 0);
    EXPECT_EQ(train.level, 0);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeTrain", -1), 0);
    EXPECT_EQ(harness.store().GetInt("levelTrain", -1), 0);
}

} // namespace

namespace {

using railvex_test::RailvexPlay;

TEST_F(RailvexPlay, KnockedShowcaseCratesDoNotPileUpLevelAfterLevel) {
    usePiece(0);                  // the meadow: crates for the show and a gate a steady lever passes
    loop.playOnly(game::Railvex); // every round a train run, whatever else the rotation holds
    for (int round = 0; round < 3; ++round) {
        startLevel();
        leverTo(0.5F);
        ASSERT_TRUE(driveUntil([&] { return loop.finishedMiniGame(); }, 90.0));
        ASSERT_EQ(loop.currentLevel, round + 1);
        harness.seconds(0.5);
        usePiece(0);
        if (harness.scene().find("LikeNoButton") != nullptr) {
            tapButton("LikeNoButton"); // the rate prompt of the third win
        }
        tapButton("ContinueButton");
        ASSERT_TRUE(loop.waitingToPlayMiniGame()) << "round " << round;
        int loose = 0;
        for (const auto* o : harness.scene().findObjectsOfType<game::ObstacleHit>(true)) {
            loose += o->gameObject().getComponentInParent<game::TrainPiece>() == nullptr ? 1 : 0;
        }
        EXPECT_EQ(loose, 0) << "round " << round;
    }
}

} // namespace
