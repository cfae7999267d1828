#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// One point where two colliders touch, as seen by the collider receiving the event.
struct ContactPoint {
    Vector3 point;           // world position, midway between the two surfaces
    Vector3 normal;          // unit, from the other collider towards this one
    float separation = 0.0F; // negative while the surfaces overlap
};

} // namespace engine
