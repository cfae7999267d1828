/*
 * Builds transform and projection matrices, multiplies them, applies them to points and
 * directions, and inverts them. Vectors are columns on the right, so in a * b the matrix b acts
 * first. Builders start from the identity that a default matrix holds and overwrite only the cells
 * they need, except the perspective one, which clears it. Points pick up the translation column
 * and directions do not; only multiplyPoint looks at the bottom row.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

// Scales first, then rotates, then moves. The quaternion must have unit length, or the rotation
// part is distorted.
Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion q, Vector3 scale) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each rotation column is multiplied by one scale factor. A 90 degree turn about y has yy = wy
    // = 0.5, so with scale.x = 2 the first column is (0, 0, -2): the x axis turns to -z and
    // doubles.
    r(0, 0) = (1 - 2 * (yy + zz)) * scale.x;
    r(1, 0) = 2 * (xy + wz) * scale.x;
    r(2, 0) = 2 * (xz - wy) * scale.x;
    r(0, 1) = 2 * (xy - wz) * scale.y;
    r(1, 1) = (1 - 2 * (xx + zz)) * scale.y;
    r(2, 1) = 2 * (yz + wx) * scale.y;
    r(0, 2) = 2 * (xz + wy) * scale.z;
    r(1, 2) = 2 * (yz - wx) * scale.z;
    r(2, 2) = (1 - 2 * (xx + yy)) * scale.z;
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // The cotangent of half the vertical angle; 90 degrees gives 1. The aspect must not be zero
    // and the two planes must differ, since both are divided by.
    const float f = 1.0F / std::tan(fovYDegrees * Mathf::deg2Rad * 0.5F);
    Matrix4x4 r;
    // The identity's 1 in the last cell would otherwise be added to w.
    r.m.fill(0.0F);
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With planes at 1 and 3 these two cells are 2 and -3. Depth 1 gives (2 - 3) / 1 = -1 and
    // depth 3 gives (6 - 3) / 3 = 1, while the middle value 0 falls at depth 1.5, so precision
    // gathers near the camera.
    r(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    r(2, 3) = -2.0F * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies z into w, so the later divide shrinks distant points.
    r(3, 2) = 1.0F;
    return r;
}

Matrix4x4 Matrix4x4::orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane) {
    Matrix4x4 r;
    // Maps each range onto -1..1. From left 0 to right 200 the factor is 0.01 and the offset -1,
    // so x = 100 lands on 0. The two ends of a range must differ. The bottom row stays that of the
    // identity, so w remains 1.
    r(0, 0) = 2.0F / (right - left);
    r(1, 1) = 2.0F / (top - bottom);
    r(2, 2) = 2.0F / (farPlane - nearPlane);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // The product goes into a separate matrix, so an operand may also be the destination of the
    // assignment.
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0F;
            for (int k = 0; k < 4; ++k) {
                sum += (*this)(row, k) * o(k, c);
            }
            r(row, c) = sum;
        }
    }
    return r;
}

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
    const float w = (*this)(3, 0) * p.x + (*this)(3, 1) * p.y + (*this)(3, 2) * p.z + (*this)(3, 3);
    const Vector3 v = multiplyPoint3x4(p);
    // A zero w has no finite point, so the undivided value is returned. For matrices from trs w is
    // 1 and the divide changes nothing.
    return w != 0.0F ? v / w : v;
}

// Skips the bottom row, which is enough for matrices made by trs or orthographic but not for
// perspective.
Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const {
    return {(*this)(0, 0) * p.x + (*this)(0, 1) * p.y + (*this)(0, 2) * p.z + (*this)(0, 3),
            (*this)(1, 0) * p.x + (*this)(1, 1) * p.y + (*this)(1, 2) * p.z + (*this)(1, 3),
            (*this)(2, 0) * p.x + (*this)(2, 1) * p.y + (*this)(2, 2) * p.z + (*this)(2, 3)};
}

// Leaves out the fourth column, so moving an object does not change its directions; scale still
// applies and the result is not normalised.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const {
    return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z,
            (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z,
            (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    const auto& a = m;
    std::array<float, 16> inv{};
    // Each entry is a signed 3x3 determinant of the other rows and columns, already placed
    // transposed, so dividing by the determinant finishes the inverse. For a pure scale of (2, 4,
    // 5), inv[0] is 4 * 5 * 1 = 20 and the determinant 40, which gives 0.5.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first column times the first row of the cofactors, so the work above is reused.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // A matrix that flattens space, such as one with a zero scale axis, has no inverse and yields
    // the identity. Only an exact zero is caught; a tiny determinant gives very large entries.
    if (det == 0.0F) {
        return identity();
    }
    Matrix4x4 r;
    for (std::size_t i = 0; i < 16; ++i) {
        r.m[i] = inv[i] / det;
    }
    return r;
}

} // namespace engine
