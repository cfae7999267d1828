#pragma once

#include <algorithm>

namespace engine {

// A rectangle of texels, x and y from the bottom-left texel; empty when either side is zero.
struct TextureRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int top() const { return y + height; }

    // The smallest rectangle that holds both; an empty one adds nothing.
    TextureRect united(const TextureRect& o) const {
        if (o.empty()) {
            return *this;
        }
        if (empty()) {
            return o;
        }
        const int left = std::min(x, o.x);
        const int bottom = std::min(y, o.y);
        return {left, bottom, std::max(right(), o.right()) - left, std::max(top(), o.top()) - bottom};
    }

    bool operator==(const TextureRect&) const = default;
};

} // namespace engine
