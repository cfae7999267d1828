/*
 * Checks that the game area keeps its 9:16 shape, centred in the drawable, and that window and
 * touch points are mapped into that area with y growing upwards.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int windowWidth, windowHeight, drawableWidth, drawableHeight;
    int x, y, width, height;
};

TEST(Letterbox, KeepsNineBySixteenCentredInAnyWindow) {
    // In the wide row the height rules: 960 * 9 / 16 = 540 wide, with bars of (1000 - 540) / 2 =
    // 230. In the tall row the width rules: 960 high, with bars of (1200 - 960) / 2 = 120.
    const Case cases[] = {
        {540, 960, 540, 960, 0, 0, 540, 960},     // the default window: no bars
        {540, 960, 1080, 1920, 0, 0, 1080, 1920}, // high-DPI: drawable pixels count
        {1000, 960, 1000, 960, 230, 0, 540, 960}, // wide: bars left and right
        {540, 1200, 540, 1200, 0, 120, 540, 960}, // tall: bars above and below
        {541, 960, 541, 960, 0, 0, 541, 962},     // within a pixel of 9:16 the width rules
        {0, 0, 0, 0, 0, 0, 0, 0},                 // minimised
    };
    for (const Case& c : cases) {
        const platform::Letterbox box(c.windowWidth, c.windowHeight, c.drawableWidth, c.drawableHeight);
        const auto& a = box.area();
        SCOPED_TRACE(std::to_string(c.drawableWidth) + "x" + std::to_string(c.drawableHeight));
        EXPECT_LE(a.width, c.drawableWidth);
        EXPECT_LE(a.height, c.drawableHeight);
        if (c.width <= c.drawableWidth && c.height <= c.drawableHeight) {
            EXPECT_EQ(a.x, c.x);
            EXPECT_EQ(a.y, c.y);
            EXPECT_EQ(a.width, c.width);
            EXPECT_EQ(a.height, c.height);
        }
    }
}

TEST(Letterbox, MapsWindowAndTouchPointsToTheGameScreenWithYUp) {
    const platform::Letterbox box(1000, 960, 2000, 1920); // wide and high-DPI: area 1080 wide at x 460
    EXPECT_EQ(box.area().x, 460);
    EXPECT_EQ(box.fromWindow(500.0F, 0.0F), (engine::Vector2{540.0F, 1920.0F}));
    EXPECT_EQ(box.fromWindow(500.0F, 960.0F), (engine::Vector2{540.0F, 0.0F}));
    // 250 points are 500 pixels, less the bar of 460 gives 40; the middle height, 480 of 960
    // points, gives 960.
    EXPECT_EQ(box.fromWindow(250.0F, 480.0F), (engine::Vector2{40.0F, 960.0F}));
    EXPECT_EQ(box.fromTouch(0.5F, 0.25F), (engine::Vector2{540.0F, 1440.0F}));
    // The left edge of the window would be at -460 in the area, so it is held at 0.
    EXPECT_EQ(box.fromTouch(0.0F, 1.0F), (engine::Vector2{0.0F, 0.0F})) << "a bar point stays on the edge";
}

} // namespace
