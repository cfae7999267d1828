/*
 * Plays the bus-boarding mini-game through the shared fixture, which boards children by holding
 * the finger on the stop. The tests follow the count of children inside, the buses finished and
 * the loop's level through wins, losses, a burst bus and the second chance. Others check how the
 * crowd reacts to the finger while a bus stands open.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/commuters/BusExplodeObject.h"
#include "game/minigames/commuters/CommuterKid.h"
#include "tests/game/commuters/CommutersTestSupport.h"
#include "tests/game/flow/ScreenDriver.h"

#include <algorithm>

namespace {

using commuters_test::CommutersPlay;

// Counts the children not yet inside a bus, whether they stand still or are running.
int waitingKids(engine::Scene& scene) {
    const auto kids = scene.findObjectsOfType<game::CommuterKid>();
    return static_cast<int>(std::count_if(kids.begin(), kids.end(),
                                          [](const game::CommuterKid* kid) { return !kid->kidInsideBus; }));
}

// Level 3: 40 children, buses of 30 and 28.
TEST_F(CommutersPlay, FillingTheBusesWithEveryChildWinsAndAdvancesLevelAndScenery) {
    useLevel(3);
    startLevel();
    EXPECT_EQ(commuters.howManyKids, 40);
    EXPECT_EQ(waitingKids(harness.scene()), 40);
    EXPECT_TRUE(commuters.studentsToCatch2->activeSelf());
    EXPECT_FALSE(commuters.finishedStudentsObj2[0]->activeSelf());
    board(30);
    EXPECT_FALSE(commuters.busOpen);
    EXPECT_EQ(commuters.finishedBuses, 1);
    EXPECT_TRUE(commuters.finishedStudentsObj2[0]->activeSelf()) << "the first bus is ticked off";
    EXPECT_FALSE(commuters.finishedStudentsObj2[1]->activeSelf());
    EXPECT_EQ(loop.currentLevel, 0);
    // The rest is worked out from the children really inside, not from the 30 asked for, so that
    // all 40 end up on board.
    board(40 - commuters.totalKidsInside);
    ASSERT_TRUE(harness.runUntil([&] { return loop.currentLevel == 1; }, 5.0));
    EXPECT_EQ(commuters.totalKidsInside, 40);
    EXPECT_EQ(harness.store().GetInt("levelCommuter", -1), 4);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeCommuters", -1), 1);
}

TEST_F(CommutersPlay, TheLastBusLeavingWithChildrenWaitingLoses) {
    useLevel(3);
    startLevel();
    // Both requests stay below the capacities of 30 and 28 and come to 29 of the 40 children, so
    // neither bus bursts and some children are left when the last one goes.
    board(20);
    board(9);
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 5.0));
    EXPECT_EQ(loop.currentLevel, 0);
    EXPECT_FALSE(commuters.playing);
    EXPECT_LT(commuters.totalKidsInside, 40);
    EXPECT_EQ(harness.store().GetInt("levelCommuter", -1), 3);
}

TEST_F(CommutersPlay, HoldingPastCapacityBurstsTheBusAndLoses) {
    useLevel(3);
    startLevel();
    board(40);
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 5.0));
    // The bus bursts at two over capacity, so the first bus of 30 goes with 32 inside.
    EXPECT_EQ(commuters.kidsInside, commuters.currentBusCapacity + 2);
    EXPECT_EQ(loop.currentLevel, 0);
    // The burst reaches every child, waiting or inside. A kinematic body ignores forces, so each
    // has to be switched over before it can be thrown.
    for (auto* kid : harness.scene().findObjectsOfType<game::CommuterKid>()) {
        EXPECT_TRUE(kid->exploded);
        EXPECT_FALSE(kid->rigid->isKinematic());
    }
    const auto parts = harness.scene().findObjectsOfType<game::BusExplodeObject>();
    // none_of is true for an empty list, so the parts must be known to exist first.
    ASSERT_FALSE(parts.empty());
    EXPECT_TRUE(
        std::none_of(parts.begin(), parts.end(), [](auto* part) { return part->rigid->isKinematic(); }));
    for (const auto& collider : commuters.busColliders) {
        EXPECT_FALSE(collider->activeSelf());
    }
}

// The second chance brings back the bus at the stop and the children who were waiting for it.
// Level 1: 85 children, buses of 40, 40 and 24.
TEST_F(CommutersPlay, TheSecondChanceReplaysTheBurstBusAndCanStillBeWon) {
    useLevel(1);
    startLevel();
    // One short of the first bus's 40 seats lets it leave whole; asking for all 85 then bursts the
    // second.
    board(39);
    const int first = commuters.totalKidsInside;
    board(85);
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 5.0));
    // Buses count from 0, so 1 is the second bus.
    EXPECT_EQ(commuters.currentBus, 1);
    screens_test::ScreenDriver screens{harness};
    ASSERT_TRUE(harness.runUntil([&] { return screens.shown("SecondChanceMenu"); }, 5.0));
    ASSERT_TRUE(screens.tapButton("SecondChanceButton"));
    ASSERT_TRUE(screens.watchVideo());
    ASSERT_TRUE(loop.waitingToPlayMiniGame());
    EXPECT_EQ(commuters.currentBus, 1);
    EXPECT_EQ(commuters.finishedBuses, 1);
    EXPECT_EQ(commuters.totalKidsInside, first);
    // If 39 left on the first bus, 46 wait again: those who were in the burst bus are back at the
    // stop.
    EXPECT_EQ(waitingKids(harness.scene()), 85 - first);
    EXPECT_TRUE(std::all_of(commuters.busColliders.begin(), commuters.busColliders.end(),
                            [](const auto& collider) { return collider->activeSelf(); }));
    harness.tap(fingerPoint());
    ASSERT_TRUE(commuters.playing);
    board(39);
    // With 39 on each of the first two buses, 7 remain for the third, well within its 24 seats.
    board(85 - commuters.totalKidsInside);
    ASSERT_TRUE(harness.runUntil([&] { return loop.currentLevel == 1; }, 5.0));
}

TEST_F(CommutersPlay, LiftingTheFingerBeforeAnyChildIsInLeavesTheBusOpen) {
    useLevel(3);
    startLevel();
    ASSERT_TRUE(waitForOpenBus());
    // A tap presses and lifts too quickly for a child to reach the door, and an empty bus must not
    // be sent off.
    harness.tap(fingerPoint());
    harness.frames(5);
    EXPECT_TRUE(commuters.busOpen);
    EXPECT_EQ(commuters.kidsInside, 0);
    EXPECT_EQ(commuters.finishedBuses, 0);
}

// The children run on their own bodies: they reach the bus by velocity and jostle on the way.
TEST_F(CommutersPlay, WhileTheFingerIsDownTheCrowdRunsTowardTheDoor) {
    useLevel(3);
    startLevel();
    ASSERT_TRUE(waitForOpenBus());
    harness.press(fingerPoint());
    harness.frames(10);
    EXPECT_TRUE(commuters.kidsRushing);
    int running = 0;
    for (auto* kid : harness.scene().findObjectsOfType<game::CommuterKid>()) {
        // The door lies towards +X, so a positive x velocity counts as running to it.
        running += kid->rigid->velocity().x > 0.5F ? 1 : 0;
    }
    // Just over half of the 40 is enough, since children who jostle can be slowed for a moment.
    EXPECT_GT(running, 20);
    harness.release();
    // One frame lets the game notice the lifted finger.
    harness.frame();
    EXPECT_FALSE(commuters.kidsRushing);
}

// Level 2: 70 children over buses of 25, 27, 35 and 30: the third bus takes the last ones.
TEST_F(CommutersPlay, TheLastChildBoardingOnABusBeforeTheLastWinsAtOnce) {
    useLevel(2);
    startLevel();
    board(24);
    board(26);
    const int buses = commuters.finishedBuses;
    // About 20 children are left after 24 and 26, which the third bus takes with room to spare in
    // its 35 seats.
    board(70 - commuters.totalKidsInside);
    ASSERT_TRUE(harness.runUntil([&] { return loop.currentLevel == 1; }, 5.0));
    EXPECT_EQ(commuters.finishedBuses, buses + 1);
    // The wait gives a fourth bus time to appear, which a check made at once could miss.
    harness.seconds(4.0);
    EXPECT_EQ(commuters.currentBusObj.get(), nullptr) << "no further bus comes";
}

} // namespace
