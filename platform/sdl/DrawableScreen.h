#pragma once

#include "engine/input/Screen.h"
#include "engine/math/Vector2.h"

namespace platform {

// The game's screen: the whole window, whatever its shape, with the safe-area insets, and the
// mapping of window and touch points onto it. Sizes are drawable pixels (more than window points on a
// high-DPI display); the screen has y up and its origin at the bottom left.
class DrawableScreen {
public:
    struct Area {
        int x = 0; // from the drawable's left edge
        int y = 0; // from the drawable's bottom edge, as GL counts
        int width = 0;
        int height = 0;
    };

    DrawableScreen() = default;
    // `window*` and `insets` in window points (what mouse events report), `drawable*` in pixels.
    DrawableScreen(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight,
                   engine::SafeAreaInsets insets = {});

    const Area& area() const { return area_; }
    int drawableWidth() const { return area_.width; }
    int drawableHeight() const { return area_.height; }
    // The safe-area insets in drawable pixels.
    const engine::SafeAreaInsets& insets() const { return insets_; }

    // A mouse position (window points, y down) in screen pixels, y up, kept on the screen.
    engine::Vector2 fromWindow(float x, float y) const;
    // A touch position (0 to 1 across the window, y down) in screen pixels, y up, kept on the screen.
    engine::Vector2 fromTouch(float x, float y) const;

private:
    engine::Vector2 fromDrawable(float x, float yFromTop) const;

    float scaleX_ = 1.0F; // drawable pixels per window point
    float scaleY_ = 1.0F;
    Area area_;
    engine::SafeAreaInsets insets_;
};

} // namespace platform
