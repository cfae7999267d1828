#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <cstdint>
#include <vector>

namespace engine {
class Collider;
}

namespace engine::detail {

class PhysicsWorld;

// Which colliders touch, step by step, and the enter and exit events that follow from it. A pair
// enters when Bullet's narrowphase finds its shapes overlapping (a contact at distance <= 0) and
// stays until they are apart by more than a small tolerance, so resting contacts do not flicker.
class ContactTracker {
public:
    // After a simulation step: reads the contact manifolds and delivers the step's exits, then its
    // enters, each in collider order.
    void update(btCollisionDispatcher& dispatcher, const PhysicsWorld& world);
    // Colliders that touched `collider` at the last step.
    std::vector<Collider*> touching(const Collider& collider) const;

private:
    struct Sample {
        std::uint64_t key;
        Collider* a; // the collider enabled first
        Collider* b;
        ContactPoint point; // as seen from a
    };
    struct Pair {
        std::uint64_t key;
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger;
    };

    void gather(btCollisionDispatcher& dispatcher);
    std::vector<Pair> touchingPairs() const;
    bool wasTouching(std::uint64_t key) const;
    void deliver(const Pair& pair, bool enter, const PhysicsWorld& world) const;
    std::vector<ContactPoint> pointsOf(std::uint64_t key) const;

    std::vector<Sample> samples_;
    std::vector<Pair> pairs_; // touching at the last step, by key
};

} // namespace engine::detail
