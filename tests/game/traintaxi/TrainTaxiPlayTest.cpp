/*
 * Plays train taxi rounds through taps and swipes and checks turns, passengers, wagons, losing,
 * retrying and the scenery after a win. The driving tests pick a town with useSet, tap to start,
 * then alternate between waiting for a junction and swiping, since a swipe turns the train only
 * while ways are offered. useSet prepares the level anew, so it has to come before startLevel.
 * Results are read from the manager, the train and the settings store, where a default of -1 shows
 * that nothing was written.
 */
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/traintaxi/TrainTaxiPerson.h"
#include "tests/game/traintaxi/TrainTaxiTestSupport.h"

#include <vector>

namespace {

using traintaxi_test::TrainTaxiJunction;
using traintaxi_test::TrainTaxiPlay;

// These numbers serve both swipeTowards and the junction's segment(), so a test can swipe a way
// and then look up the line it leads onto.
constexpr int left = TrainTaxiJunction::Left;
constexpr int up = TrainTaxiJunction::Up;
constexpr int right = TrainTaxiJunction::Right;
constexpr int down = TrainTaxiJunction::Down;

// The town: junction 0 forks left and right, the lanes meet at junction 3, which loops back round
// either side; junction 2's right and junction 3's up end at obstacles.
TEST_F(TrainTaxiPlay, TwoLapsOfTheTownCarryFifteenPassengersAndWin) {
    useSet(0);
    startLevel();
    ASSERT_EQ(taxi.passengersNeeded, 15);
    // Left to junction 1, up to 3, left back to 0, then right to 2, up to 3 and right. The second
    // lap takes the other fork because lines already driven would add no passengers.
    const std::vector<int> route{left, up, left, right, up, right};
    // One slot for each passenger count from 0 to 15; -1 marks a count that was never seen.
    std::vector<int> wagonsAt(16, -1);
    for (const int way : route) {
        ASSERT_TRUE(harness.runUntil(
            [&] {
                // Written at every poll, so a slot ends up with the wagons shown when its count
                // was last seen. The clamp keeps a sixteenth passenger from indexing past the end.
                wagonsAt[static_cast<std::size_t>(std::min(train().passengers, 15))] = shownWagons();
                return offered() || !taxi.playing;
            },
            20.0));
        // The round can end before the route is used up; the wait for level 1 below then tells a
        // win from a loss.
        if (!taxi.playing) {
            break;
        }
        swipeTowards(way);
    }
    ASSERT_TRUE(harness.runUntil([&] { return loop.currentLevel == 1; }, 20.0));
    EXPECT_EQ(train().passengers, 15);
    EXPECT_FALSE(taxi.playing);
    EXPECT_EQ(shownWagons(), 5);
    // A wagon joins with the 3rd, 6th, 9th... passenger and not in between.
    EXPECT_EQ(wagonsAt[2], 0);
    EXPECT_EQ(wagonsAt[3], 1);
    EXPECT_EQ(wagonsAt[4], 1);
    EXPECT_EQ(wagonsAt[6], 2);
    harness.seconds(0.5);
    EXPECT_EQ(locomotive().speed(), 0.0F);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeTrainTaxi", -1), 1);
    EXPECT_EQ(harness.store().GetInt("levelTrainTaxi", -1), 1);
}

TEST_F(TrainTaxiPlay, ALineDrivenTwiceCountsItsPassengersOnce) {
    useSet(0);
    startLevel();
    // Left, up, left is one full lap: 0 to 1, 1 to 3 and 3 back to 0.
    for (const int way : {left, up, left}) {
        ASSERT_TRUE(reachJunction());
        swipeTowards(way);
    }
    ASSERT_TRUE(reachJunction());
    ASSERT_EQ(junctionNumber(), 0);
    const int afterLap = train().passengers;
    EXPECT_GE(afterLap, 9); // the lap's own lines hold 9; a neighbour's passenger may hop in too
    swipeTowards(left);
    ASSERT_TRUE(reachJunction());
    ASSERT_EQ(junctionNumber(), 1);
    EXPECT_EQ(train().passengers, afterLap);
    // Whole division matches the wagon rule: 9, 10 or 11 passengers all show 3 wagons.
    EXPECT_EQ(shownWagons(), afterLap / 3);
}

TEST_F(TrainTaxiPlay, TurningOntoASidingRunsIntoTheObstacleAndLoses) {
    useSet(0);
    startLevel();
    ASSERT_TRUE(reachJunction());
    swipeTowards(right);
    ASSERT_TRUE(reachJunction());
    ASSERT_EQ(junctionNumber(), 2);
    swipeTowards(right);
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 10.0));
    EXPECT_FALSE(taxi.playing);
    EXPECT_FALSE(taxi.prepared);
    EXPECT_EQ(loop.currentLevel, 0);
    harness.seconds(0.5);
    EXPECT_EQ(locomotive().speed(), 0.0F);
    // The default comes back, so a loss stores no progress.
    EXPECT_EQ(harness.store().GetInt("levelTrainTaxi", -1), -1);
}

TEST_F(TrainTaxiPlay, SwipesTowardsNoLineOrOffEveryAxisLeaveTheTrainWaiting) {
    useSet(0);
    startLevel();
    ASSERT_TRUE(reachJunction());
    ASSERT_EQ(junctionNumber(), 0);
    engine::Spline* waitingOn = locomotive().spline();
    const float at = locomotive().distance();
    // Junction 0 has no line up or down. The diagonal has no longer axis, and -210 by 250 is about
    // 40 degrees off the vertical, so even read by its longer axis it means up, which is not
    // offered here.
    for (const engine::Vector2 travel :
         {engine::Vector2{0, 250}, engine::Vector2{0, -250}, engine::Vector2{200, 200},
          engine::Vector2{-210, 250}, engine::Vector2{0, 0}}) {
        swipe(travel);
        harness.seconds(0.3);
        EXPECT_TRUE(taxi.canTurnLeft && taxi.canTurnRight) << travel.x << "," << travel.y;
        EXPECT_EQ(locomotive().spline(), waitingOn);
        EXPECT_EQ(locomotive().distance(), at);
    }
    swipeTowards(left);
    EXPECT_FALSE(offered());
    // The left swipe has already withdrawn the offers, so the train must still be on the left line
    // after the wait.
    swipeTowards(right); // a second swipe at the same junction does nothing
    harness.seconds(1.5);
    const auto& junction = *taxi.trainTaxiConnection;
    EXPECT_EQ(locomotive().spline(), junction.segment(left));
}

// A slide that starts on a button does not start the level; it must not send the train on either.
TEST_F(TrainTaxiPlay, ASwipeBeforeTheLevelStartsTurnsNothing) {
    useSet(0);
    // The train rolls up to the first junction before the start tap, so its ways are already
    // offered while playing is still false.
    ASSERT_TRUE(reachJunction());
    engine::GameObject* shop = harness.scene().find("ShopButton");
    ASSERT_NE(shop, nullptr);
    const engine::Vector2 from = shop->getComponent<engine::RectTransform>()->screenRect().center();
    harness.swipe(from, from + engine::Vector2{250.0F, 0.0F});
    harness.seconds(1.0);
    ASSERT_FALSE(taxi.playing);
    EXPECT_TRUE(taxi.canTurnRight);
    EXPECT_EQ(locomotive().speed(), 0.0F);
    startLevel();
    swipeTowards(right);
    EXPECT_GT(locomotive().speed(), 0.0F);
}

// A mouse drag 40 degrees off the vertical turns nothing; the same travel of a finger, which the
// touch path reads by its longer axis past 20 pixels, turns up.
TEST_F(TrainTaxiPlay, TravelFortyDegreesOffTheVerticalTurnsOnlyOnTheTouchPath) {
    useSet(0);
    startLevel();
    ASSERT_TRUE(reachJunction());
    swipeTowards(left);
    ASSERT_TRUE(reachJunction());
    ASSERT_EQ(junctionNumber(), 1);
    const engine::Vector2 from = centre();
    const engine::Vector2 travel{-170.0F, 200.0F};
    engine::Input& input = harness.scene().input();
    // Pressed, moved and released by hand to act as the mouse, since the swipe helper goes through
    // the touch path. The frames in between let the game see each step separately.
    input.pressPointer(from);
    harness.frames(2);
    input.movePointer(from + travel);
    harness.frames(2);
    input.releasePointer(from + travel);
    harness.seconds(0.3);
    // The offer must still be open here, or its disappearance after the finger's swipe would prove
    // nothing.
    ASSERT_TRUE(taxi.canTurnUp);
    swipe(travel);
    EXPECT_FALSE(taxi.canTurnUp);
    harness.seconds(0.3);
    EXPECT_GT(locomotive().speed(), 0.0F);
    EXPECT_EQ(locomotive().spline(), taxi.trainTaxiConnection->segment(up));
}

TEST_F(TrainTaxiPlay, TheWrongWayCanBeRetriedAfterAVideoFromTheStart) {
    useSet(0);
    startLevel();
    ASSERT_TRUE(reachJunction());
    swipeTowards(right);
    ASSERT_TRUE(reachJunction());
    swipeTowards(right);
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 10.0));
    const int picked = train().passengers;
    // Without a passenger on board before the retry, the zero checked afterwards would not show a
    // reset.
    ASSERT_GT(picked, 0);
    loop.secondChanceMiniGame();
    harness.seconds(0.2);
    EXPECT_TRUE(taxi.prepared);
    EXPECT_EQ(train().passengers, 0);
    EXPECT_EQ(shownWagons(), 0);
    for (const auto* person : harness.scene().findObjectsOfType<game::TrainTaxiPerson>()) {
        EXPECT_FALSE(person->pickedUp);
        EXPECT_TRUE(person->person->activeSelf());
    }
    // Coming to junction 0 again shows that the train was put back at the start and not at the
    // siding where it crashed.
    ASSERT_TRUE(reachJunction());
    EXPECT_EQ(junctionNumber(), 0);
}

TEST_F(TrainTaxiPlay, PassengersNeededFollowTheDifficultyStep) {
    struct Case {
        int level;
        int needed;
    };
    // The number does not simply rise with the step: 28 at step 3 but 26 at step 9. Steps 10 and
    // -1 need 15, the same as step 0.
    for (const Case c :
         {Case{0, 15}, Case{1, 21}, Case{2, 24}, Case{3, 28}, Case{9, 26}, Case{10, 15}, Case{-1, 15}}) {
        taxi.level = c.level;
        loop.prepareMiniGame();
        EXPECT_EQ(taxi.passengersNeeded, c.needed) << c.level;
    }
}

TEST_F(TrainTaxiPlay, ASceneryIndexPastTheListPlaysTheFirstSetWithoutStoringIt) {
    // Preparing corrects the index in memory to 0, while the stored value stays unwritten.
    taxi.levelPlaygroundType = 7;
    loop.prepareMiniGame();
    EXPECT_EQ(taxi.levelPlaygroundType, 0);
    EXPECT_TRUE(taxi.playgroundType[0]->activeSelf());
    EXPECT_FALSE(taxi.playgroundType[1]->activeSelf());
    EXPECT_TRUE(taxi.isCurrentLineModern);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeTrainTaxi", -1), -1);
}

// After the last set the cycle starts again at the second set once the level number has reached
// the number of sets, and at the first before.
struct TrainTaxiSceneryWrap : TrainTaxiPlay, ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TrainTaxiSceneryWrap, WinningOnTheLastSetWrapsByTheLevelNumber) {
    const auto [levelNumber, wrapsTo] = GetParam();
    harness.store().SetInt("currentLevel", levelNumber);
    // Set in the running loop as well as in the store, so that both hold the same number before
    // the level is prepared.
    loop.currentLevel = levelNumber;
    useSet(2);
    EXPECT_TRUE(taxi.isCurrentLineModern);
    startLevel();
    botPlaysOn(180.0);
    // botPlaysOn does not report whether it ran out of time, so this check also catches a round
    // that never finished.
    ASSERT_EQ(loop.currentLevel, levelNumber + 1);
    // useSet(2) also sets difficulty step 2, which needs 24 passengers.
    EXPECT_EQ(train().passengers, 24);
    EXPECT_EQ(taxi.levelPlaygroundType, wrapsTo);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeTrainTaxi", -1), wrapsTo);
    EXPECT_EQ(harness.store().GetInt("levelTrainTaxi", -1), wrapsTo);
}

// There are three sets. Level 2 still wraps to 0 although the win raises it to 3, so the number
// before the win decides; from 3 on the cycle restarts at set 1.
INSTANTIATE_TEST_SUITE_P(LevelNumbers, TrainTaxiSceneryWrap,
                         ::testing::Values(std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 1},
                                           std::pair{40, 1}));

// On this set shownWagons counts the classic wagon list. Step 1 needs 21 passengers, and at one
// wagon for every three that makes 7.
TEST_F(TrainTaxiPlay, TheCountrySetDrawsClassicRailsAndItsBotWins) {
    useSet(1);
    EXPECT_FALSE(taxi.isCurrentLineModern);
    EXPECT_TRUE(train().normalTrain->activeSelf());
    EXPECT_FALSE(train().modernTrain->activeSelf());
    startLevel();
    botPlaysOn(180.0);
    EXPECT_EQ(loop.currentLevel, 1);
    EXPECT_EQ(train().passengers, 21);
    EXPECT_EQ(shownWagons(), 7);
}

} // namespace
