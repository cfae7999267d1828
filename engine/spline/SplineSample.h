#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A point of a spline in world space: where it is, the unit direction the spline runs there, and the
// rotation whose forward looks along that direction.
struct SplineSample {
    Vector3 position;
    Vector3 tangent;
    Quaternion rotation;
};

} // namespace engine
