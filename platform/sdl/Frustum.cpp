/*
 * Derives six clip planes from a matrix once, then tests boxes against them. Planes face inward,
 * so a point inside has a non-negative value on all six.
 */
#include "platform/sdl/Frustum.h"

#include <cmath>

namespace platform {

Frustum::Frustum(const engine::Matrix4x4& m) {
    // Each plane is the last row of the matrix plus or minus one of the others.
    const auto row = [&m](int r) { return std::array<float, 4>{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
    const auto w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = row(axis);
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0F : -1.0F;
            Plane& plane = planes_[static_cast<std::size_t>(axis * 2 + side)];
            // Inside the clip volume -w <= x <= w, so both w + x and w - x are non-negative. The
            // normals aren't scaled to unit length, as only the sign is tested.
            plane.normal = {w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]};
            plane.distance = w[3] + sign * a[3];
        }
    }
}

bool Frustum::intersects(const engine::Bounds& box) const {
    for (const Plane& plane : planes_) {
        const engine::Vector3& n = plane.normal;
        // How far the box extends along the normal from its centre.
        const float reach =
            std::abs(n.x) * box.extents.x + std::abs(n.y) * box.extents.y + std::abs(n.z) * box.extents.z;
        if (engine::Vector3::dot(n, box.center) + plane.distance + reach < 0.0F) {
            return false;
        }
    }
    return true;
}

} // namespace platform
