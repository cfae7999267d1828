/*
 * Pairs a start point with a direction to find points along it by distance.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction; // unit length

    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
