/*
 * Builds rotations from an axis, Euler angles or a viewing direction, combines and applies them,
 * and blends or measures between two. Rotation, blending and angle measuring assume unit length,
 * which the builders aim to produce and normalized restores. A quaternion and its negation are the
 * same rotation, which is why slerp and angle look at the sign of the dot product. Angles go in
 * and come out in degrees.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    // A quaternion holds half the angle: 90 degrees about z gives (0, 0, 0.707, 0.707).
    const float half = degrees * Mathf::deg2Rad * 0.5F;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The product of the turns about y, x and z, multiplied out: animators call this for every key.
Quaternion Quaternion::euler(float xDegrees, float yDegrees, float zDegrees) {
    const float halfToRadians = Mathf::deg2Rad * 0.5F;
    const float sx = std::sin(xDegrees * halfToRadians);
    const float cx = std::cos(xDegrees * halfToRadians);
    const float sy = std::sin(yDegrees * halfToRadians);
    const float cy = std::cos(yDegrees * halfToRadians);
    const float sz = std::sin(zDegrees * halfToRadians);
    const float cz = std::cos(zDegrees * halfToRadians);
    // Turns about z first, then x, then y; eulerAngles undoes this same order, so the two must
    // change together.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

// The right operand turns first, and swapping the operands generally gives another rotation.
Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 q{x, y, z};
    // Rotates without building a matrix. For 90 degrees about y and v = (1, 0, 0), t is (0, 0,
    // -1.414), t * w is (0, 0, -1) and the last cross product is (-1, 0, 0), which sums to (0, 0,
    // -1).
    const Vector3 t = Vector3::cross(q, v) * 2.0F;
    return v + t * w + Vector3::cross(q, t);
}

Quaternion Quaternion::normalized() const {
    const float m = std::sqrt(dot(*this, *this));
    // Too short to hold a direction, so it counts as no turn.
    return m > 1e-9F ? Quaternion{x / m, y / m, z / m, w / m} : identity();
}

namespace {
float wrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0F);
    // fmod keeps the sign, so -90 becomes 270.
    if (d < 0.0F) {
        d += 360.0F;
    }
    // A tiny negative angle plus 360 can round to 360 itself, which must read as 0.
    return d >= 360.0F ? 0.0F : d;
}
} // namespace

Vector3 Quaternion::eulerAngles() const {
    // Inverse of R = Ry * Rx * Rz, read off the rotation matrix.
    const float m12 = 2.0F * (y * z - w * x); // row 1, column 2
    // Rounding can push the value slightly past 1, where asin gives NaN.
    const float sinX = std::clamp(-m12, -1.0F, 1.0F);
    float ex = std::asin(sinX);
    float ey = 0.0F;
    float ez = 0.0F;
    // Beyond this, x is within about 0.8 degrees of straight up or down, where y and z turn about
    // nearly the same axis and cannot be told apart.
    if (std::fabs(sinX) < 0.9999F) {
        ey = std::atan2(2.0F * (x * z + w * y), 1.0F - 2.0F * (x * x + y * y));
        ez = std::atan2(2.0F * (x * y + w * z), 1.0F - 2.0F * (x * x + z * z));
    } else {
        // Gimbal lock: fold the whole turn into y.
        ey = std::atan2(-2.0F * (x * z - w * y), 1.0F - 2.0F * (y * y + z * z));
    }
    ex *= Mathf::rad2Deg;
    ey *= Mathf::rad2Deg;
    ez *= Mathf::rad2Deg;
    return {wrapDegrees(ex), wrapDegrees(ey), wrapDegrees(ez)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0F) {
        return identity();
    }
    Vector3 r = Vector3::cross(up, f).normalized();
    // When up is parallel to the view, the cross product vanishes and the z axis stands in for up.
    if (r.sqrMagnitude() == 0.0F) {
        r = Vector3::cross(Vector3::forward(), f).normalized();
    }
    // Recomputed from the other two, so up need only be a rough hint and the axes stay
    // perpendicular.
    const Vector3 u = Vector3::cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch divides by the component it knows to be large, which keeps s away from zero.
    if (trace > 0.0F) {
        const float s = std::sqrt(trace + 1.0F) * 2.0F;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25F * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0F + r.x - u.y - f.z) * 2.0F;
        q = {0.25F * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        // Looking along -z with y up gives r = (-1, 0, 0) and u = (0, 1, 0), so s is 4 and y is 1:
        // a half turn about y.
        const float s = std::sqrt(1.0F + u.y - r.x - f.z) * 2.0F;
        q = {(u.x + r.y) / s, 0.25F * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0F + f.z - r.x - u.y) * 2.0F;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25F * s, (r.y - u.x) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::clamp01(t);
    float cosTheta = dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way.
    if (cosTheta < 0.0F) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Nearly equal rotations would divide by a sine close to zero, so they blend linearly. This
    // also keeps a cosine rounded above 1 out of acos.
    if (cosTheta > 0.9995F) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sa = std::sin((1.0F - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // The absolute value gives the shorter turn, so the result lies in 0..180; the cap guards acos
    // against rounding.
    const float d = std::min(std::fabs(dot(a, b)), 1.0F);
    return 2.0F * std::acos(d) * Mathf::rad2Deg;
}

} // namespace engine
