#pragma once

#include <cmath>

namespace engine {

// Scalar helpers with the semantics game code expects: clamped interpolation, bounded moves and the
// critically damped smoothing of a game engine.
class Mathf {
public:
    static constexpr float pi = 3.14159265358979F;
    static constexpr float deg2Rad = pi / 180.0F;
    static constexpr float rad2Deg = 180.0F / pi;

    static constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float clamp01(float v) { return clamp(v, 0.0F, 1.0F); }
    static constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float inverseLerp(float a, float b, float v);
    static float moveTowards(float current, float target, float maxDelta);
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed = INFINITY);
    // Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float round(float v);
    static int roundToInt(float v);
    static float repeat(float t, float length);
    static float deltaAngle(float current, float target);
    static bool approximately(float a, float b);
};

} // namespace engine
