#pragma once

#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/detail/ObjectTag.h"
#include "engine/physics/detail/Pose.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <cstdint>
#include <vector>

namespace engine::detail {

class PhysicsWorld;

// The Bullet side of a Rigidbody. The Bullet body sits at the centre of mass (`frame` in the
// object's unscaled frame); a body with one solid collider uses that shape directly, any other
// number goes through `compound`.
struct BodyState {
    BodyState() : body(1.0F, nullptr, &compound, btVector3(1, 1, 1)) {}

    float mass = 1.0F;
    float drag = 0.0F;
    float angularDrag = 0.05F;
    bool kinematic = false;
    bool gravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    btCompoundShape compound{true, 0};
    btRigidBody body;

    // While enabled:
    PhysicsWorld* world = nullptr;
    std::vector<Collider*> solids;   // the shape's parts, in child order
    std::vector<Collider*> triggers; // trigger volumes that move with the body
    Pose frame;
    Vector3 unitInertia{1, 1, 1}; // principal inertia for a mass of 1
    ObjectTag tag;
    Pose synced;                // the transform's placement when the body last matched it
    std::uint64_t syncedAt = 0; // Transform::changeCount() when it was last matched to its transform
    bool writtenAsleep = false;
    Vector3 velocityBeforeStep;
};

} // namespace engine::detail
