/*
 * An axis-aligned box whose corners and size are computed on demand from its centre and half
 * extents.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box by centre and half extents.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0F; }
    // Points on the faces count as inside; a negative extent contains nothing.
    bool contains(Vector3 p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

} // namespace engine
