/*
 * The constructor derives the pixel scale of each axis and converts the insets once. Mouse and
 * touch points are then brought to drawable pixels and share one step that flips y and clamps to
 * the screen.
 */
#include "platform/sdl/DrawableScreen.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

float pixelsPerPoint(int drawable, int window) {
    // A 390-point window with 1170 drawable pixels gives 3; a window without size falls back to 1
    // instead of dividing by zero.
    return window > 0 ? static_cast<float>(drawable) / static_cast<float>(window) : 1.0F;
}

// An inset in drawable pixels, never more than the side it is on.
int toPixels(int points, float scale, int side) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(points) * scale)), 0, side);
}

} // namespace

DrawableScreen::DrawableScreen(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight,
                               engine::SafeAreaInsets insets)
    : scaleX_(pixelsPerPoint(drawableWidth, windowWidth)),
      scaleY_(pixelsPerPoint(drawableHeight, windowHeight)) {
    // Never negative, because the clamp in toPixels needs an upper bound of at least 0.
    area_.width = std::max(drawableWidth, 0);
    area_.height = std::max(drawableHeight, 0);
    insets_.top = toPixels(insets.top, scaleY_, area_.height);
    // Bottom gets only what top left over: with height 100 and top 80, a bottom of 50 becomes 20,
    // so the two never overlap.
    insets_.bottom = toPixels(insets.bottom, scaleY_, area_.height - insets_.top);
    insets_.left = toPixels(insets.left, scaleX_, area_.width);
    insets_.right = toPixels(insets.right, scaleX_, area_.width - insets_.left);
}

engine::Vector2 DrawableScreen::fromWindow(float x, float y) const {
    return fromDrawable(x * scaleX_, y * scaleY_);
}

engine::Vector2 DrawableScreen::fromTouch(float x, float y) const {
    return fromDrawable(x * static_cast<float>(area_.width), y * static_cast<float>(area_.height));
}

engine::Vector2 DrawableScreen::fromDrawable(float x, float yFromTop) const {
    const auto width = static_cast<float>(area_.width);
    const auto height = static_cast<float>(area_.height);
    return {std::clamp(x, 0.0F, width), std::clamp(height - yFromTop, 0.0F, height)};
}

} // namespace platform
