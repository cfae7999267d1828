#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::TouchPhase;

TEST(Input, PressAndReleaseInOneFrameAreSeenOverTwoFrames) {
    Input in;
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
    EXPECT_FLOAT_EQ(in.touches()[0].deltaPosition.x, 4);
    in.releaseTouch(3, {5, 1});
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    in.pressTouch(4, {0, 0});
    in.beginFrame();
    in.cancelTouch(4);
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Canceled);
}

} // namespace
