/*
 * Implements scalar interpolation, stepping, smoothing and angle helpers, along with the vector
 * versions of lerp, moveTowards and smoothDamp. The functions keep no state: smoothing carries its
 * velocity in a reference that the caller must hand back on the next call. The stepping and
 * smoothing functions return the target itself once they reach or would pass it, so motion settles
 * exactly.
 */
#include "engine/math/Mathf.h"

#include "engine/math/Vector3.h"

#include <algorithm>

namespace engine {

// Also works for a descending range: (6, 2, 5) gives -1 / -4 = 0.25. An empty range gives 0
// instead of dividing by zero.
float Mathf::inverseLerp(float a, float b, float v) {
    return a != b ? clamp01((v - a) / (b - a)) : 0.0F;
}

float Mathf::moveTowards(float current, float target, float maxDelta) {
    // Going from 2 to 10 by 3 gives 5, but from 8 the remaining 2 is within reach and 10 is
    // returned exactly.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + std::copysign(maxDelta, target - current);
}

// Critically damped spring (the closed-form approximation game engines use), with a speed limit and a
// rule that the result never passes the target.
float Mathf::smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001F, smoothTime);
    const float omega = 2.0F / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp.
    const float decay = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    // The spring pulls towards a nearer target when the gap is too wide: from 0 to 20 with
    // maxSpeed 10 and smoothTime 0.5, the change is held to -5 and the target becomes 5.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides agree when the output lies beyond the real target in the direction of travel; it
    // then snaps there and the velocity becomes 0.
    if ((originalTarget - current > 0.0F) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = deltaTime > 0.0F ? (output - originalTarget) / deltaTime : 0.0F;
    }
    return output;
}

float Mathf::round(float v) {
    return std::nearbyint(v); // the default rounding mode rounds halves to even
}

int Mathf::roundToInt(float v) {
    return static_cast<int>(round(v));
}

float Mathf::repeat(float t, float length) {
    // floor makes negative input wrap upwards: -30 over 360 gives -30 + 360 = 330. The clamp
    // catches rounding just outside the range; length must not be zero.
    return clamp(t - std::floor(t / length) * length, 0.0F, length);
}

float Mathf::deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0F);
    // Takes the shorter way round: 10 to 350 gives 340, then -20. Exactly 180 stays positive.
    if (delta > 180.0F) {
        delta -= 360.0F;
    }
    return delta;
}

bool Mathf::approximately(float a, float b) {
    // The tolerance is relative above 1 and fixed below it: about 0.001 near 1000, and 1e-6 near
    // 0.
    return std::fabs(b - a) < std::max(1e-6F * std::max(std::fabs(a), std::fabs(b)), 1e-6F);
}

Vector3 Vector3::lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::clamp01(t);
    return a + (b - a) * t;
}

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = toTarget.magnitude();
    // The zero test also covers a negative step, which would otherwise divide by a zero distance.
    if (distance <= maxDistanceDelta || distance == 0.0F) {
        return target;
    }
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001F, smoothTime);
    const float omega = 2.0F / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    const Vector3 originalTarget = target;
    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the length rather than each axis, so the direction to the target is kept.
    if (change.sqrMagnitude() > maxChange * maxChange) {
        change = change / change.magnitude() * maxChange;
    }
    target = current - change;
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the output lies past the target as seen from the start.
    if (dot(originalTarget - current, output - originalTarget) > 0.0F) {
        output = originalTarget;
        currentVelocity = deltaTime > 0.0F ? (output - originalTarget) / deltaTime : zero();
    }
    return output;
}

} // namespace engine
