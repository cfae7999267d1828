#pragma once

#include "engine/math/Vector2.h"

namespace platform {

// The game's 9:16 area inside the window, centred with bars on the two long sides, and the mapping of
// window and touch points into it. Sizes are drawable pixels (more than window points on a high-DPI
// display); the game's screen is the area itself, with y up and the origin at its bottom left.
class Letterbox {
public:
    static constexpr float aspect = 9.0F / 16.0F; // width over height

    struct Area {
        int x = 0; // from the drawable's left edge
        int y = 0; // from the drawable's bottom edge, as GL counts
        int width = 0;
        int height = 0;
    };

    Letterbox() = default;
    // `window*` in window points (what mouse events report), `drawable*` in pixels.
    Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    const Area& area() const { return area_; }
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }

    // A mouse position (window points, y down) in screen pixels, y up, kept inside the area.
    engine::Vector2 fromWindow(float x, float y) const;
    // A touch position (0 to 1 across the window, y down) in screen pixels, y up, kept inside the area.
    engine::Vector2 fromTouch(float x, float y) const;

private:
    engine::Vector2 fromDrawable(float x, float yFromTop) const;

    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    Area area_;
};

} // namespace platform
