/*
 * Fits a 9:16 area into the drawable once, at construction, then maps input points into it. Window
 * and touch points are both scaled to drawable pixels first, then share one step that flips y,
 * shifts to the area's corner and clamps.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox::Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight)
    : windowWidth_(std::max(windowWidth, 0)), windowHeight_(std::max(windowHeight, 0)),
      drawableWidth_(std::max(drawableWidth, 0)), drawableHeight_(std::max(drawableHeight, 0)) {
    const float width = static_cast<float>(drawableWidth_);
    const float height = static_cast<float>(drawableHeight_);
    // Too wide means bars left and right: 1920x1080 gives 607.5, rounded to 608 wide, with x =
    // 656. Too tall means bars above and below: 1080x2400 gives 1920 high, with y = 240.
    if (width > height * aspect) {
        area_.height = drawableHeight_;
        area_.width = std::min(drawableWidth_, static_cast<int>(std::lround(height * aspect)));
    } else {
        area_.width = drawableWidth_;
        area_.height = std::min(drawableHeight_, static_cast<int>(std::lround(width / aspect)));
    }
    area_.x = (drawableWidth_ - area_.width) / 2;
    area_.y = (drawableHeight_ - area_.height) / 2;
}

engine::Vector2 Letterbox::fromWindow(float x, float y) const {
    // Pixels per window point; 1 for an empty window avoids dividing by zero.
    const float scaleX =
        windowWidth_ > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_) : 1.0F;
    const float scaleY =
        windowHeight_ > 0 ? static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_) : 1.0F;
    return fromDrawable(x * scaleX, y * scaleY);
}

engine::Vector2 Letterbox::fromTouch(float x, float y) const {
    return fromDrawable(x * static_cast<float>(drawableWidth_), y * static_cast<float>(drawableHeight_));
}

engine::Vector2 Letterbox::fromDrawable(float x, float yFromTop) const {
    const float fromBottom = static_cast<float>(drawableHeight_) - yFromTop;
    // Points on the bars land on the nearest edge; the far edge itself is included.
    return {std::clamp(x - static_cast<float>(area_.x), 0.0F, static_cast<float>(area_.width)),
            std::clamp(fromBottom - static_cast<float>(area_.y), 0.0F, static_cast<float>(area_.height))};
}

} // namespace platform
