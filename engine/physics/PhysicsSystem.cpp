/*
 * Forwards the fixed step and the gravity calls to the one detail::PhysicsWorld it owns, built in
 * the constructor.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

PhysicsSystem::PhysicsSystem(Scene& scene)
    : SceneSystem(scene, SystemOrder::Physics), world_(std::make_unique<detail::PhysicsWorld>(scene)) {}

// Defined where PhysicsWorld is a complete type, because unique_ptr needs that to delete it.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::onFixedStep(float dt) {
    world_->step(dt);
}

Vector3 PhysicsSystem::gravity() const {
    return world_->gravity();
}

void PhysicsSystem::setGravity(Vector3 gravity) {
    world_->setGravity(gravity);
}

} // namespace engine
