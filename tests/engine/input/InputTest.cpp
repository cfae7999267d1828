/*
 * Feeds pointer and touch events into Input and checks what the game reads in later frames and
 * physics steps. Events wait until beginFrame() takes them in, so a test queues them first, begins
 * a frame and then reads. Physics steps get a view of their own between beginFixedStep() and
 * endFixedStep(), and endFixedSteps() closes the steps of a frame even when none ran.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::TouchPhase;

TEST(Input, PressAndReleaseInOneFrameAreSeenOverTwoFrames) {
    Input in;
    // Both events are queued before the first frame. The release is held back for the second,
    // otherwise a quick tap would never be seen as held.
    in.pressPointer({10, 20});
    in.releasePointer({10, 20});
    in.beginFrame();
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_FALSE(in.pointerReleased());
    in.beginFrame();
    EXPECT_FALSE(in.pointerWentDown());
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_TRUE(in.pointerReleased());
    in.beginFrame();
    EXPECT_FALSE(in.pointerReleased());
}

TEST(Input, MovesUpdatePositionWhileHeld) {
    Input in;
    in.pressPointer({0, 0});
    in.beginFrame();
    in.movePointer({0, 50});
    // Unlike a press and a release, moves need no frame each: both are taken in at once and the
    // last position, 80, counts.
    in.movePointer({0, 80});
    in.beginFrame();
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_FALSE(in.pointerWentDown());
    EXPECT_FLOAT_EQ(in.pointerPosition().y, 80);
}

TEST(Input, TouchPhasesFollowTheFinger) {
    Input in;
    in.pressTouch(3, {1, 1});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.moveTouch(3, {5, 1});
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    // The delta runs from the position of the frame before: 5 - 1 = 4.
    EXPECT_FLOAT_EQ(in.touches()[0].deltaPosition.x, 4);
    in.releaseTouch(3, {5, 1});
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    // An ended touch is listed for one frame, so its end can be read, and then removed.
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    in.pressTouch(4, {0, 0});
    in.beginFrame();
    in.cancelTouch(4);
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Canceled);
}

// What one physics step sees of the pointer.
struct StepSample {
    bool wentDown;
    bool held;
    bool released;
};

// The three reads have to happen between begin and end; outside them the same functions answer for
// the frame.
StepSample inStep(Input& in) {
    in.beginFixedStep();
    const StepSample seen{in.pointerWentDown(), in.pointerHeld(), in.pointerReleased()};
    in.endFixedStep();
    return seen;
}

TEST(Input, EdgesOfFramesWithoutAStepReachTheNextStep) {
    Input in;
    in.pressPointer({0, 0});
    in.beginFrame(); // the press lands in a frame without a step
    in.endFixedSteps();
    in.releasePointer({0, 0});
    in.beginFrame(); // and the release too
    in.endFixedSteps();
    in.pressPointer({0, 90});
    in.beginFrame(); // the finger is down again, higher up, when a step runs
    const StepSample first = inStep(in);
    EXPECT_TRUE(first.wentDown);
    EXPECT_TRUE(first.released);
    // Edges gather from the frames that had no step, but held is the present state, so a step can
    // see a release and a held pointer together.
    EXPECT_TRUE(first.held);
    // Every step of that frame sees the same edges; the frame's own reads are its own.
    EXPECT_TRUE(inStep(in).released);
    // The release came in an earlier frame, so this frame does not report it.
    EXPECT_FALSE(in.pointerReleased());
    in.endFixedSteps();
    in.beginFrame();
    const StepSample next = inStep(in);
    EXPECT_FALSE(next.wentDown);
    EXPECT_FALSE(next.released);
    EXPECT_TRUE(next.held);
}

TEST(Input, AStepSeesAnEdgeOnce) {
    Input in;
    in.pressPointer({0, 0});
    in.beginFrame();
    EXPECT_TRUE(inStep(in).wentDown);
    // A step has seen the press, so closing the frame drops it. Without a step it would be carried
    // over.
    in.endFixedSteps();
    in.beginFrame();
    in.endFixedSteps(); // a frame without a step
    in.beginFrame();
    EXPECT_FALSE(inStep(in).wentDown);
}

} // namespace
