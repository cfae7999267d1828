#pragma once

#include "engine/physics/ColliderShape.h"
#include "engine/physics/detail/Pose.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <memory>

namespace engine::detail {

// Bullet shapes for a collider's geometry under a lossy scale.
class ShapeBuilder {
public:
    static std::unique_ptr<btCollisionShape> build(const ColliderShape& shape, Vector3 scale);
    static float volume(const ColliderShape& shape, Vector3 scale);
    // Where the built shape sits in its object's unscaled frame.
    static Pose placement(const ColliderShape& shape, Vector3 scale) {
        return {Vector3::scale(shape.center, scale), Quaternion::identity()};
    }

private:
    struct Capsule {
        float radius;
        float cylinder; // length of the straight part
    };
    static Vector3 halfExtents(const ColliderShape& shape, Vector3 scale);
    static float sphereRadius(const ColliderShape& shape, Vector3 scale);
    static Capsule capsule(const ColliderShape& shape, Vector3 scale);
};

} // namespace engine::detail
