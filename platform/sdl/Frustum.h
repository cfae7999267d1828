#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

#include <array>

namespace platform {

// The six planes of a view-projection matrix (clip depth -1 to 1), for skipping what can't be seen.
class Frustum {
public:
    explicit Frustum(const engine::Matrix4x4& viewProjection);

    // Conservative: a box that straddles a corner may count as inside.
    bool intersects(const engine::Bounds& box) const;

private:
    struct Plane {
        engine::Vector3 normal;
        float distance = 0.0F;
    };
    std::array<Plane, 6> planes_{};
};

} // namespace platform
