#pragma once

#include "engine/math/Vector3.h"

namespace engine {

enum class Axis { X, Y, Z };

// The geometry of a collider in its object's local units; the object's lossy scale applies on top.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    static ColliderShape of(Kind kind) {
        ColliderShape shape;
        shape.kind = kind;
        return shape;
    }

    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size = Vector3::one(); // box
    float radius = 0.5F;           // sphere and capsule
    float height = 2.0F;           // capsule, from end to end
    Axis direction = Axis::Y;      // capsule
};

} // namespace engine
