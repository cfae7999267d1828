/*
 * Checks how the window size, drawable size and safe area become the game's screen. The area
 * covers the whole drawable from (0, 0), insets are scaled from points to pixels, and positions
 * are flipped so that y grows upwards from the bottom edge.
 */
#include "platform/sdl/DrawableScreen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::SafeAreaInsets;

struct Case {
    int windowWidth, windowHeight, drawableWidth, drawableHeight;
    SafeAreaInsets insets;         // window points
    SafeAreaInsets expectedInsets; // drawable pixels
};

TEST(DrawableScreen, TheGameFillsTheWholeWindowWithTheInsetsInDrawablePixels) {
    // At 1080 pixels for 540 points the scale is 2, so an inset of 60 becomes 120. In the 400 x
    // 300 row the first inset keeps its 250 and the opposite one gets the 300 - 250 = 50 that is
    // left.
    const Case cases[] = {
        {540, 960, 540, 960, {}, {}},                                 // the default window
        {1170, 2532, 1170, 2532, {141, 0, 102, 0}, {141, 0, 102, 0}}, // a notched phone
        {540, 960, 1080, 1920, {60, 10, 40, 20}, {120, 20, 80, 40}},  // high-DPI: pixels count
        {1536, 2048, 1536, 2048, {}, {}},                             // 4:3
        {1280, 720, 1280, 720, {0, 44, 0, 44}, {0, 44, 0, 44}},       // landscape, notch at the side
        {400, 300, 400, 300, {250, 0, 250, 0}, {250, 0, 50, 0}},      // insets never pass each other
        {0, 0, 0, 0, {10, 10, 10, 10}, {}},                           // minimised
    };
    for (const Case& c : cases) {
        const platform::DrawableScreen screen(c.windowWidth, c.windowHeight, c.drawableWidth,
                                              c.drawableHeight, c.insets);
        SCOPED_TRACE(std::to_string(c.drawableWidth) + "x" + std::to_string(c.drawableHeight));
        EXPECT_EQ(screen.area().x, 0);
        EXPECT_EQ(screen.area().y, 0);
        EXPECT_EQ(screen.area().width, c.drawableWidth);
        EXPECT_EQ(screen.area().height, c.drawableHeight);
        EXPECT_EQ(screen.insets(), c.expectedInsets);
    }
}

TEST(DrawableScreen, MapsWindowAndTouchPointsToTheGameScreenWithYUp) {
    const platform::DrawableScreen screen(1000, 960, 2000, 1920); // wide and high-DPI
    EXPECT_EQ(screen.fromWindow(500.0F, 0.0F), (engine::Vector2{1000.0F, 1920.0F}));
    EXPECT_EQ(screen.fromWindow(500.0F, 960.0F), (engine::Vector2{1000.0F, 0.0F}));
    EXPECT_EQ(screen.fromWindow(10.0F, 480.0F), (engine::Vector2{20.0F, 960.0F})) << "no bars at the sides";
    // Touches come as fractions of the window, measured from the top: 0.5 * 2000 = 1000 across and
    // (1 - 0.25) * 1920 = 1440 up.
    EXPECT_EQ(screen.fromTouch(0.5F, 0.25F), (engine::Vector2{1000.0F, 1440.0F}));
    EXPECT_EQ(screen.fromWindow(-5.0F, 2000.0F), (engine::Vector2{0.0F, 0.0F}))
        << "outside stays on the edge";
}

} // namespace
