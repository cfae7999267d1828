/*
 * Drives a spline follower through whole frames of a scene and checks where it ends up, on which
 * spline, and what it reported. A typical test puts the follower on a spline at some distance,
 * gives it a speed and advances the frame loop, and the follower moves the car and calls back for
 * markers and the end. The callbacks append to one list, so the order of reports is compared as a
 * whole. The fixture lives through all rounds of a loop inside a test, so rounds that compare the
 * list clear it first.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/core/Scene.h"
#include "engine/spline/Spline.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Spline;
using engine::SplineFollower;
using engine::SplineJunction;
using engine::Vector3;

// Prints the actual point as well, because the distance in the failure message does not show where
// it lies.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4F) {
    EXPECT_LT(Vector3::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// A bent track ending at (5, 0, 5) heading +x, two branches leaving from there, and a car.
struct SplineFollowerTest : ::testing::Test {
    // Seconds in one physics step. At speed 10, which several tests use, a step covers 0.2.
    static constexpr float step = 0.02F;

    // Declared first because members are initialised in order, and the splines and the car below
    // are created in it.
    engine::Scene scene;
    Spline& track = make("track", {{0, 0, 0}, {0, 0, 3}, {2, 0, 5}, {5, 0, 5}});
    Spline& left = make("left", {{5, 0, 5}, {6, 0, 6}, {6, 0, 9}});
    Spline& right = make("right", {{5, 0, 5}, {6, 0, 4}, {6, 0, 1}});
    engine::GameObject& car = scene.createObject("car");
    SplineFollower& follower = car.addComponent<SplineFollower>();
    // What the follower reported, in order: marker names, and "end".
    std::vector<std::string> events;

    void SetUp() override {
        follower.setOnEnd([this](SplineFollower&) { events.emplace_back("end"); });
        follower.setOnMarker(
            [this](SplineFollower&, const engine::SplineMarker& m) { events.push_back(m.name); });
    }

    Spline& make(std::string name, std::vector<Vector3> points) {
        return scene.createObject(std::move(name)).addComponent<Spline>(std::move(points));
    }
    // Frames of one physics step each.
    void steps(int count) { frames(count, step); }
    void frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            engine::FrameLoop::advance(scene, seconds);
        }
    }
    Vector3 carPosition() const { return car.transform().position(); }
};

TEST_F(SplineFollowerTest, CoversSpeedTimesTimeAlongTheCurve) {
    // Both modes have to cover the same way although a frame of 1/60 s is shorter than a physics
    // step of 0.02 s. The 90 frames last 1.5 s, so speed 4 gives 6 units.
    for (const auto mode : {SplineFollower::UpdateMode::PhysicsStep, SplineFollower::UpdateMode::Frame}) {
        SCOPED_TRACE(mode == SplineFollower::UpdateMode::Frame ? "per frame" : "per physics step");
        follower.setUpdateMode(mode);
        follower.setSpline(track, 0.5F);
        follower.setSpeed(4.0F);
        float travelled = 0.0F;
        for (int frame = 0; frame < 90; ++frame) { // 1.5 s
            const Vector3 before = carPosition();
            frames(1, 1.0F / 60.0F);
            // Adds up straight moves, which cut across the bends and can fall a little short of
            // the curve. That is why this sum gets a tolerance of one percent and distance() a
            // much smaller one.
            travelled += Vector3::distance(before, carPosition());
        }
        EXPECT_NEAR(follower.distance(), 0.5F + 6.0F, 1e-3F);
        EXPECT_NEAR(travelled, 6.0F, 0.01F * 6.0F);
        expectNear(carPosition(), track.sampleAt(6.5F).position);
    }
}

TEST_F(SplineFollowerTest, AStoppedFollowerStays) {
    // Sits exactly where the follower is put. Neither being placed there nor standing there may
    // report it, and a negative speed stands still like 0 and does not run backwards.
    track.addMarker("here", 2.0F);
    for (const float speed : {0.0F, -3.0F}) {
        follower.setSpline(track, 2.0F);
        follower.setSpeed(speed);
        const Vector3 start = carPosition();
        steps(30);
        EXPECT_EQ(follower.distance(), 2.0F);
        EXPECT_EQ(carPosition(), start);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(SplineFollowerTest, ReportsEveryMarkerAndTheEndOnceInOrder) {
    // "start" is where the follower is put, which is no passing.
    const std::vector<std::string> passed{"early", "twin", "twin", "late", "at the end", "end"};
    for (const float speed : {3.0F, 120.0F}) { // the fast one passes all in one step
        SCOPED_TRACE(speed);
        events.clear();
        // A new spline from the same points, so that no markers from the round before are on it.
        Spline& fresh = make("marked", track.controlPoints());
        // Added out of order, and "twin" twice at one distance: reports have to come by distance,
        // and both twins count.
        fresh.addMarker("late", 5.0F);
        fresh.addMarker("twin", 1.0F);
        fresh.addMarker("start", 0.0F);
        fresh.addMarker("twin", 1.0F);
        fresh.addMarker("early", 0.25F);
        fresh.addMarker("at the end", fresh.length());
        follower.setSpline(fresh);
        follower.setSpeed(speed);
        // 250 steps last 5 s, in which even speed 3 covers 15 units, while the straight lines
        // between the control points add up to about 8.8. The steps left over show that the end is
        // not reported again.
        steps(250);
        EXPECT_EQ(events, passed);
        EXPECT_EQ(follower.relativePosition(), 1.0F);
        expectNear(carPosition(), {5, 0, 5});
    }
}

TEST_F(SplineFollowerTest, RelativeZeroAndOneAreTheEndPoints) {
    // Moving the spline's object moves the curve with it: the end point (5, 0, 5) becomes (6, 2,
    // 8).
    track.transform().setLocalPosition({1, 2, 3});
    follower.setSpline(track);
    // No frame is advanced in this test, so setting the position has to move the car at once.
    follower.setRelativePosition(1.0F);
    EXPECT_EQ(follower.distance(), track.length());
    expectNear(carPosition(), {6, 2, 8});
    follower.setRelativePosition(0.0F);
    EXPECT_EQ(follower.distance(), 0.0F);
    expectNear(carPosition(), {1, 2, 3});
}

TEST_F(SplineFollowerTest, FacesAlongThePathWhenAsked) {
    follower.setSpline(track, 3.0F);
    follower.setSpeed(2.0F);
    // Being placed on a spline does not turn the car, as facing is off until it is asked for.
    EXPECT_EQ(car.transform().rotation(), engine::Quaternion::identity());
    follower.setFaceAlongPath(true);
    // Ten steps at speed 2 cover 0.4, from 3.0 to 3.4.
    steps(10);
    expectNear(car.transform().forward(), track.sampleAt(3.4F).tangent);
}

TEST_F(SplineFollowerTest, GoesOnToTheSelectedFollowUpWithTheWayLeft) {
    track.junction().addFollowUp(left);
    track.junction().addFollowUp(right);
    for (const int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        // Begins with the other branch selected, so that only the later selection can lead to the
        // expected one.
        track.junction().select(1 - choice);
        follower.setSpline(track, track.length() - 0.3F);
        follower.setSpeed(10.0F); // 0.2 a step
        steps(1);
        // Switched on the way, before the follower gets there.
        track.junction().select(choice);
        // The first step used 0.2 of the 0.3 left on the track. This one spends 0.1 to reach the
        // end and carries the other 0.1 on to the chosen branch.
        steps(1);
        Spline& chosen = *track.junction().followUp(choice);
        EXPECT_EQ(follower.spline(), &chosen);
        EXPECT_NEAR(follower.distance(), 0.1F, 1e-4F);
        expectNear(carPosition(), chosen.sampleAt(0.1F).position);
    }
    // Passing a junction that has a way on does not count as reaching the end.
    EXPECT_TRUE(events.empty());
}

TEST_F(SplineFollowerTest, AWayLongerThanAFollowUpCarriesOnThroughItsJunction) {
    Spline& stub = make("stub", {{5, 0, 5}, {5.1F, 0, 5}});
    Spline& beyond = make("beyond", {{5.1F, 0, 5}, {8, 0, 5}});
    track.junction().addFollowUp(stub);
    stub.junction().addFollowUp(beyond);
    // Markers at distance 0 are reported when the follower arrives from another spline, unlike one
    // at the spot where setSpline puts it.
    stub.addMarker("stub entry", 0.0F);
    beyond.addMarker("beyond entry", 0.0F);
    follower.setSpline(track, track.length() - 0.05F);
    follower.setSpeed(10.0F);
    // The single step covers 0.2: 0.05 finishes the track, 0.1 is the whole stub, and 0.05 is left
    // for the spline after it.
    steps(1);
    EXPECT_EQ(follower.spline(), &beyond);
    EXPECT_NEAR(follower.distance(), 0.05F, 1e-4F);
    EXPECT_EQ(events, (std::vector<std::string>{"stub entry", "beyond entry"}));
}

TEST_F(SplineFollowerTest, StopsAtAJunctionWithNoWayOnAndReportsTheEnd) {
    struct Case {
        const char* name;
        // Prepares the junction before the follower is put on the spline. As a plain function
        // pointer it takes only lambdas without captures, so the fixture comes in as a parameter.
        void (*setUp)(SplineFollowerTest&, SplineJunction&);
    };
    const std::vector<Case> cases{
        {"no follow-up", [](SplineFollowerTest&, SplineJunction&) {}},
        {"none selected",
         [](SplineFollowerTest& t, SplineJunction& junction) {
             junction.addFollowUp(t.left);
             // The first follow-up added is selected by itself, so the selection has to be cleared
             // here.
             junction.select(SplineJunction::none);
         }},
        {"the follow-up destroyed",
         [](SplineFollowerTest& t, SplineJunction& junction) {
             junction.addFollowUp(t.make("doomed", {{0, 0, 3}, {0, 0, 9}}));
             // The follow-up was added and selected, but its object is gone by the time the
             // follower arrives. The junction has to treat that as no way on.
             t.scene.destroy(junction.followUp(0)->gameObject());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Spline& deadEnd = make("dead end", {{0, 0, 0}, {0, 0, 3}});
        c.setUp(*this, deadEnd.junction());
        follower.setSpline(deadEnd, 2.5F);
        follower.setSpeed(5.0F);
        // 20 steps at speed 5 would cover 2 units, but only 0.5 is left. The follower must hold at
        // exactly 3.0 and report the end once, not again in each further step.
        steps(20);
        EXPECT_EQ(follower.spline(), &deadEnd);
        EXPECT_EQ(follower.distance(), 3.0F);
        EXPECT_EQ(events, std::vector<std::string>{"end"});
    }
}

TEST_F(SplineFollowerTest, ARefusedSelectionKeepsTheOneBefore) {
    engine::test::LogCapture log;
    track.junction().addFollowUp(left);
    // With one follow-up, 0 is the only valid index. 1 lies past it and -2 below it, so each call
    // is refused with a log line and 0 stays selected.
    track.junction().select(1);
    track.junction().select(-2);
    EXPECT_EQ(track.junction().selectedIndex(), 0);
    EXPECT_EQ(log.count("no follow-up"), 2);
}

} // namespace
