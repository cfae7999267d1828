/*
 * Checks when delayed calls, routines and fixed physics steps run, using a harness that advances
 * the scene frame by frame. `Caller` notes the name and scene time of each thing that runs, and
 * the tests compare those notes with the expected order and frame. Deactivating an object stops
 * its routines for good but leaves its delayed calls running, while destroying it drops both.
 * Times follow the scene's clock, so a time scale of zero holds delayed calls back.
 */
#include "engine/core/Scene.h"
#include "engine/time/Routine.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::GameHarness;

class Caller : public engine::Component {
public:
    Caller() {
        // `invoke` finds a method by this name, so one that is not defined here could not be
        // called by the tests below.
        defineOperation("ping", &Caller::ping);
        defineOperation("chain", &Caller::chain);
    }
    void ping() { calls.push_back({"ping", scene().clock().time()}); }
    void chain() {
        calls.push_back({"chain", scene().clock().time()});
        invoke("ping", 0.0F); // added during its own pass: waits for the next one
    }
    // Deactivation does not cut the routine off in the middle: the code up to its next wait or its
    // end still runs, so "after-hide" is recorded.
    engine::Routine hideSelfThenContinue() {
        co_await engine::WaitForFrame{};
        gameObject().setActive(false); // stops this very routine while it runs
        calls.push_back({"after-hide", scene().clock().time()});
    }
    // One note before, between and after the two kinds of wait, so the number of notes tells how
    // far the routine has come.
    engine::Routine steps() {
        calls.push_back({"step0", scene().clock().time()});
        co_await engine::WaitForSeconds{0.5F};
        calls.push_back({"step1", scene().clock().time()});
        co_await engine::WaitForFrame{};
        calls.push_back({"step2", scene().clock().time()});
    }
    struct Call {
        std::string name;
        double time;
    };
    std::vector<Call> calls;
};

struct DelayedCallsTest : ::testing::Test {
    GameHarness harness{GameHarness::Options{.buildGame = false}};
    // Initialised after `harness`, whose scene owns the component. The reference must not be used
    // once a test has destroyed the object.
    Caller& caller = harness.scene().createObject("caller").addComponent<Caller>();
    // One frame passes before each test, so the clock already stands at 1/60 s when the first call
    // is made.
    void SetUp() override { harness.frame(); }
};

// chain is asked for second but is due first, at 0.25 s. It adds a ping of its own, which runs a
// frame later and still ahead of the ping due at 0.5 s.
TEST_F(DelayedCallsTest, RunsAfterItsDelayInOrderOfDueTime) {
    caller.invoke("ping", 0.5F);
    caller.invoke("chain", 0.25F);
    harness.seconds(1.0);
    ASSERT_EQ(caller.calls.size(), 3U);
    EXPECT_EQ(caller.calls[0].name, "chain");
    EXPECT_EQ(caller.calls[1].name, "ping"); // from chain, one frame later
    EXPECT_NEAR(caller.calls[1].time - caller.calls[0].time, 1.0 / 60.0, 1e-6);
    EXPECT_EQ(caller.calls[2].name, "ping");
    // Counted from the 1/60 s of the first frame, the call is due at about 0.517 s and must run
    // within one frame of that, by about 0.533 s.
    EXPECT_GE(caller.calls[2].time, 0.5 + 1.0 / 60.0 - 1e-9);
    EXPECT_LT(caller.calls[2].time, 0.5 + 2.0 / 60.0 + 1e-9);
}

TEST_F(DelayedCallsTest, ZeroDelayRunsAtTheNextPassNotAtOnce) {
    caller.invoke("ping", 0.0F);
    EXPECT_TRUE(caller.calls.empty());
    harness.frame();
    EXPECT_EQ(caller.calls.size(), 1U);
}

// The first half lets a call come due on an inactive object. The second destroys the object before
// its call is due, and only the scene is asked afterwards because `caller` is gone.
TEST_F(DelayedCallsTest, RunsWhileInactiveAndIsDroppedOnDestroy) {
    caller.invoke("ping", 0.1F);
    caller.gameObject().setActive(false);
    harness.seconds(0.2);
    EXPECT_EQ(caller.calls.size(), 1U);
    caller.gameObject().setActive(true);
    caller.invoke("ping", 0.1F);
    harness.scene().destroy(caller.gameObject());
    harness.seconds(0.2);
    EXPECT_EQ(harness.scene().delayedCalls().pending(), 0U);
}

TEST_F(DelayedCallsTest, TimeScaleZeroHoldsThemBack) {
    caller.invoke("ping", 0.1F);
    harness.scene().clock().setTimeScale(0.0F);
    // The harness runs a second of frames, but scene time stands still, so the 0.1 s never pass.
    harness.seconds(1.0);
    EXPECT_TRUE(caller.calls.empty());
    harness.scene().clock().setTimeScale(1.0F);
    harness.seconds(0.2);
    EXPECT_EQ(caller.calls.size(), 1U);
}

TEST_F(DelayedCallsTest, RoutineWaitsSecondsThenOneFrame) {
    caller.startRoutine(caller.steps());
    ASSERT_EQ(caller.calls.size(), 1U); // runs at once up to its first wait
    // Stops just short of the 0.5 s wait. The next line allows up to 0.05 s more and ends at the
    // frame where the wait is over.
    harness.seconds(0.49);
    EXPECT_EQ(caller.calls.size(), 1U);
    ASSERT_TRUE(harness.runUntil([&] { return caller.calls.size() == 2U; }, 0.05));
    EXPECT_GE(caller.calls[1].time - caller.calls[0].time, 0.5 - 1e-6);
    harness.frame();
    ASSERT_EQ(caller.calls.size(), 3U);
    EXPECT_NEAR(caller.calls[2].time - caller.calls[1].time, 1.0 / 60.0, 1e-6);
    EXPECT_EQ(harness.scene().routines().running(), 0U);
}

TEST_F(DelayedCallsTest, RoutineStopsForGoodWhenDeactivatedOrDestroyed) {
    caller.startRoutine(caller.steps());
    caller.gameObject().setActive(false);
    // Reactivating must not resume the routine: after a full second, step0 is still the only note.
    caller.gameObject().setActive(true);
    harness.seconds(1.0);
    EXPECT_EQ(caller.calls.size(), 1U);

    caller.startRoutine(caller.steps());
    harness.scene().destroy(caller.gameObject());
    harness.seconds(1.0);
    EXPECT_EQ(harness.scene().routines().running(), 0U);
}

TEST_F(DelayedCallsTest, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
    caller.startRoutine(caller.hideSelfThenContinue());
    harness.frames(3);
    ASSERT_EQ(caller.calls.size(), 1U); // it ran to its next wait, then was dropped
    EXPECT_EQ(harness.scene().routines().running(), 0U);
}

// One second holds 50 steps of 0.02 s but 60 frames, so some frames run no step at all.
TEST(FixedStep, PhysicsStepsFollowAccumulatedTime) {
    GameHarness harness{GameHarness::Options{.buildGame = false}};
    struct Counter : engine::Component {
        int steps = 0;
        float lastDt = 0;
        void fixedUpdate() override {
            ++steps;
            // Inside `fixedUpdate` the clock reports the step length, 0.02 s, and not the frame's
            // 1/60 s.
            lastDt = scene().clock().deltaTime();
        }
    };
    auto& counter = harness.scene().createObject("c").addComponent<Counter>();
    harness.seconds(1.0); // 60 frames of 1/60 s
    EXPECT_EQ(counter.steps, 50);
    EXPECT_FLOAT_EQ(counter.lastDt, 0.02F);
}

} // namespace
