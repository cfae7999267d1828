/*
 * Checks how SDL mouse and finger events become the engine's pointer and touches. Events go
 * through SdlInput into an engine Input, and frameOf then starts a frame and takes a snapshot of
 * what the game would read. The drag test feeds a second Input by direct calls and expects the
 * same snapshots from both, frame by frame.
 */
#include "platform/sdl/SdlInput.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::TouchPhase;
using engine::Vector2;

// SDL marks mouse events it makes up from touches with SDL_TOUCH_MOUSEID in which; the default 0
// stands for an ordinary mouse.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike mouse positions, which are in
// window points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct Frame {
    bool wentDown;
    bool held;
    bool released;
    Vector2 position;
    std::vector<engine::Touch> touches;
};

// Each call moves the input on by one frame, so call it once per frame and keep the result rather
// than calling it again for another value.
Frame frameOf(engine::Input& input) {
    input.beginFrame();
    return {input.pointerWentDown(), input.pointerHeld(), input.pointerReleased(), input.pointerPosition(),
            input.touches()};
}

void expectSame(const Frame& a, const Frame& b) {
    EXPECT_EQ(a.wentDown, b.wentDown);
    EXPECT_EQ(a.held, b.held);
    EXPECT_EQ(a.released, b.released);
    EXPECT_EQ(a.position, b.position);
    // The loop indexes both lists by the length of the first, so a difference in length has to
    // stop here.
    ASSERT_EQ(a.touches.size(), b.touches.size());
    for (std::size_t i = 0; i < a.touches.size(); ++i) {
        EXPECT_EQ(a.touches[i].fingerId, b.touches[i].fingerId);
        EXPECT_EQ(a.touches[i].phase, b.touches[i].phase);
        EXPECT_EQ(a.touches[i].position, b.touches[i].position);
        EXPECT_EQ(a.touches[i].deltaPosition, b.touches[i].deltaPosition);
    }
}

// A 540 x 960 window on a display with two pixels a point: the game's screen is 1080 x 1920.
struct SdlInputTest : ::testing::Test {
    platform::DrawableScreen box{540, 960, 1080, 1920};
    platform::SdlInput sdl;
    engine::Input fed;

    // Also expects handle to return true, even for the mouse events that are recognised but
    // ignored.
    void send(const SDL_Event& e) { EXPECT_TRUE(sdl.handle(e, box, fed)); }
};

TEST_F(SdlInputTest, MouseDragMakesTheCallsOfAHarnessDrag) {
    engine::Input harness;
    // Both inputs get their event and then exactly one frame, which keeps them in step; a frame
    // more on one side would shift the touch phases.
    const auto step = [&](const SDL_Event& e, auto&& direct) {
        send(e);
        direct();
        expectSame(frameOf(fed), frameOf(harness));
    };
    // Window (100, 400) in points is (200, 1120) in pixels from the bottom.
    step(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 400), [&] {
        harness.pressPointer({200, 1120});
        harness.pressTouch(0, {200, 1120});
    });
    for (int i = 1; i <= 4; ++i) {
        // Ten points up the window are 20 pixels up the screen, so the fourth move reaches 1120 +
        // 80 = 1200, where the button is then released.
        step(mouseMotion(100, 400 - 10 * i), [&] {
            harness.movePointer({200, 1120.0F + 20.0F * static_cast<float>(i)});
            harness.moveTouch(0, {200, 1120.0F + 20.0F * static_cast<float>(i)});
        });
    }
    step(mouseButton(SDL_MOUSEBUTTONUP, 100, 360), [&] {
        harness.releasePointer({200, 1200});
        harness.releaseTouch(0, {200, 1200});
    });
    // One more frame without events checks that the release is also cleared away alike.
    expectSame(frameOf(fed), frameOf(harness));
}

TEST_F(SdlInputTest, HoveringMovesThePointerWithoutTouching) {
    send(mouseMotion(270, 480));
    const Frame f = frameOf(fed);
    EXPECT_FALSE(f.held);
    EXPECT_EQ(f.position, (Vector2{540, 960}));
    EXPECT_TRUE(f.touches.empty());
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromFingersAndOtherButtonsAreIgnored) {
    // SDL can report one touch both as a finger and as a mouse; taking both would press twice for
    // a single finger.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    send(mouseMotion(20, 20, SDL_TOUCH_MOUSEID));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    const Frame f = frameOf(fed);
    EXPECT_FALSE(f.wentDown);
    EXPECT_TRUE(f.touches.empty());
    EXPECT_EQ(f.position, (Vector2{}));
}

TEST_F(SdlInputTest, TheFirstFingerDrivesThePointerAndLaterOnesOnlyTouch) {
    send(finger(SDL_FINGERDOWN, 77, 0.5F, 0.5F));
    send(finger(SDL_FINGERDOWN, 78, 0.25F, 0.75F));
    Frame f = frameOf(fed);
    EXPECT_TRUE(f.wentDown);
    EXPECT_EQ(f.position, (Vector2{540, 960}));
    ASSERT_EQ(f.touches.size(), 2U);
    // SDL's ids 77 and 78 become 0 and 1, in the order the fingers came down.
    EXPECT_EQ(f.touches[0].fingerId, 0);
    EXPECT_EQ(f.touches[1].fingerId, 1);
    EXPECT_EQ(f.touches[1].position, (Vector2{270, 480}));

    send(finger(SDL_FINGERMOTION, 78, 0.3F, 0.75F));
    f = frameOf(fed);
    EXPECT_EQ(f.position, (Vector2{540, 960})) << "a second finger must not move the pointer";
    EXPECT_EQ(f.touches[1].phase, TouchPhase::Moved);

    send(finger(SDL_FINGERUP, 77, 0.5F, 0.4F));
    f = frameOf(fed);
    EXPECT_TRUE(f.released);
    // The position of the release counts as well: (1 - 0.4) * 1920 = 1152.
    EXPECT_EQ(f.position, (Vector2{540, 1152}));
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);

    // Finger 0 is free again and the pointer too: the next finger takes both.
    send(finger(SDL_FINGERDOWN, 79, 0.5F, 0.5F));
    f = frameOf(fed);
    EXPECT_TRUE(f.wentDown);
    ASSERT_EQ(f.touches.size(), 2U);
    // The finger still down stays first in the list and the new one follows it, with the lowest
    // free id, 0.
    EXPECT_EQ(f.touches[1].fingerId, 0);
}

TEST_F(SdlInputTest, AWideWindowIsTheGameToItsSidesAndPointsOutsideStayOnItsEdge) {
    box = platform::DrawableScreen(1080, 960, 1080, 960);
    // Window y grows downwards, so 2000 lies below the window and ends at 0, while the -5 further
    // down lies above it and ends at the top, 960.
    send(mouseMotion(-100, 2000));
    EXPECT_EQ(frameOf(fed).position, (Vector2{0, 0}));
    send(mouseMotion(1200, -5));
    EXPECT_EQ(frameOf(fed).position, (Vector2{1080, 960}));
    send(mouseMotion(100, 480));
    EXPECT_EQ(frameOf(fed).position, (Vector2{100, 480}));
}

TEST_F(SdlInputTest, ReleaseAllLetsGoOfTheMouseAndEveryFinger) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    send(finger(SDL_FINGERDOWN, 5, 0.1F, 0.1F));
    // The presses get a frame of their own, so the next snapshot shows only the letting go.
    frameOf(fed);
    sdl.releaseAll(fed);
    const Frame f = frameOf(fed);
    EXPECT_TRUE(f.released);
    EXPECT_FALSE(sdl.mouseHeld());
    EXPECT_EQ(sdl.fingersDown(), 0);
    ASSERT_EQ(f.touches.size(), 2U);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    // The mouse's touch ends normally, but the finger's is cancelled, so the game can tell it from
    // a finger that was lifted.
    EXPECT_EQ(f.touches[1].phase, TouchPhase::Canceled);
}

TEST_F(SdlInputTest, OtherEventsAreNotInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(sdl.handle(key, box, fed));
}

} // namespace
