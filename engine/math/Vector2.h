/*
 * Plain two-float value type with component-wise arithmetic and length helpers. The compound
 * operators are built on the plain ones and distance() on magnitude(), so a change to the basic
 * form carries through.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0F;
    float y = 0.0F;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Division by zero is not caught: the components become infinite or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares components exactly, so values that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; compare it with a squared limit.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace engine
