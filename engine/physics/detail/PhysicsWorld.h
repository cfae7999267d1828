#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/CollisionFilter.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/MassLayout.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::detail {

// The Bullet world of one scene and the bookkeeping between it and the scene's components.
// Registration works at once, so nothing Bullet holds ever points at a component that left.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static ColliderState& state(const Collider& collider) { return *collider.state_; }
    static BodyState& state(const Rigidbody& body) { return *body.state_; }
    // The collider a Bullet object (and compound child) stands for, or nullptr.
    static Collider* colliderAt(const btCollisionObject& object, int childIndex);

    void add(Collider& collider);
    void remove(Collider& collider);
    // After a change of shape or of the trigger flag.
    void rebuild(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    // After a change of a body's settings; `motionSwitched` when it turned kinematic or dynamic.
    void reconfigure(Rigidbody& body, bool motionSwitched);

    void step(float dt);
    // Brings the world in line with the transforms (done before every step and every query); only
    // what moved since it was last matched is worked out again.
    void syncTransforms();

    Vector3 gravity() const { return gravity_; }
    void setGravity(Vector3 gravity);
    void ignoreLayerCollision(int layerA, int layerB, bool ignore);
    bool layerCollisionIgnored(int layerA, int layerB) const { return filter_.ignored(layerA, layerB); }

    // The velocity a collider moved with in the last step (its body's; zero when static).
    Vector3 velocityOf(const Collider& collider) const;
    btDiscreteDynamicsWorld& bullet() { return bullet_; }

private:
    Rigidbody* ownerOf(const Collider& collider) const;
    void attach(Collider& collider, Rigidbody* owner, bool rebuildOwner = true);
    void giveOwnObject(Collider& collider);
    void detach(Collider& collider);
    void release(Collider& collider);
    void reattach(Collider& collider);

    void rebuildShape(Rigidbody& body);
    std::vector<ShapePart> partsOf(Rigidbody& body);
    void configure(BodyState& body);
    void applyGravity(BodyState& body) const;
    void applyDamping(BodyState& body) const;
    void enter(BodyState& body);
    void placeBody(Rigidbody& body, const Pose& pose, bool teleport);

    void syncBody(Rigidbody& body);
    void syncCollider(Collider& collider);
    void syncOwnObject(Collider& collider);
    void syncLayer(Collider& collider);
    void syncPart(Collider& collider);
    void readd(btCollisionObject& object);
    void readdAll();
    void wakeTouching(const Collider& collider);
    void writeBack();
    void writeBack(Rigidbody& body);

    CollisionFilter filter_; // before the world, which keeps a pointer to it
    ContactTracker contacts_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld bullet_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<Collider*> colliders_; // enabled, in the order they were enabled
    std::vector<Rigidbody*> bodies_;
    std::uint32_t nextOrder_ = 1;
    Vector3 gravity_{0.0F, -9.81F, 0.0F};
    float dampingStep_; // the step length the bodies' damping was worked out for
};

} // namespace engine::detail
