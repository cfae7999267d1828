#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

// Column-major 4x4 matrix, as GL expects it: m[column * 4 + row].
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
    // Left-handed perspective looking along +z, depth mapped to [-1, 1].
    static Matrix4x4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane);

    float operator()(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float& operator()(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 multiplyPoint(Vector3 p) const; // with perspective divide
    Vector3 multiplyPoint3x4(Vector3 p) const;
    Vector3 multiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
};

} // namespace engine
