#pragma once

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/detail/ObjectTag.h"
#include "engine/physics/detail/Pose.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <cstdint>
#include <memory>

namespace engine::detail {

class PhysicsWorld;

// The Bullet side of a Collider.
struct ColliderState {
    ColliderShape shape;
    PhysicsMaterial material;
    bool trigger = false;

    // While enabled:
    PhysicsWorld* world = nullptr;
    std::uint32_t order = 0;   // first-enabled order; sorts events and query results
    Rigidbody* body = nullptr; // the body it is part of (solids) or moves with (triggers)
    std::unique_ptr<btCollisionShape> bulletShape;
    std::unique_ptr<btCollisionObject> object; // static solids and triggers have their own
    ObjectTag tag;
    Vector3 builtScale;         // the lossy scale the shape was built for
    Pose placement;             // world pose (own object) or pose in the body's frame (other object)
    std::uint64_t syncedAt = 0; // Transform::changeCount() when it was last matched to its transform
};

} // namespace engine::detail
