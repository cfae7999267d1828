#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {

namespace detail {
class PhysicsWorld;
}

// The physics world of a scene. Each physics step of the frame loop runs, in this order: kinematic
// bodies and moved static colliders take their transforms' placements, one simulation step of
// exactly the step length, dynamic bodies write their placements back, then the trigger and
// contact events of the step, exits before enters, each in the order the colliders were first
// enabled. The same inputs give the same results.
class PhysicsSystem : public SceneSystem {
public:
    explicit PhysicsSystem(Scene& scene);
    ~PhysicsSystem() override;

    void onFixedStep(float dt) override;

    Vector3 gravity() const;
    void setGravity(Vector3 gravity);

    // Engine use: the Bullet side of the world (components register here).
    detail::PhysicsWorld& world() { return *world_; }

private:
    std::unique_ptr<detail::PhysicsWorld> world_;
};

} // namespace engine
