#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Axis-aligned rectangle by its lower-left corner and size (y up).
struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h)
        : x(xValue), y(yValue), width(w), height(h) {}
    static constexpr Rect fromMinMax(Vector2 lo, Vector2 hi) {
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5F, y + height * 0.5F}; }
    // Edges included, so a point on the border of two rectangles is inside both.
    constexpr bool contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
