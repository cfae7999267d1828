/*
 * Holds a collider's shape, material and trigger flag, and tells the physics world when the shape
 * or flag changes. Enabling adds it to the scene's world; disabling or destruction takes it out.
 * The state's world pointer decides whether there is a world to tell: while it is null, edits are
 * only stored.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <cmath>
#include <string>

namespace engine {

Collider::Collider(const ColliderShape& shape) : state_(std::make_unique<detail::ColliderState>()) {
    state_->shape = shape;
}

Collider::~Collider() {
    // Destroyed while still in a world, it must leave first, or the world could go on using a dead
    // object.
    if (state_->world != nullptr) {
        state_->world->remove(*this);
    }
}

void Collider::onEnable() {
    scene().system<PhysicsSystem>().world().add(*this);
}

void Collider::onDisable() {
    if (state_->world != nullptr) {
        state_->world->remove(*this);
    }
}

bool Collider::isTrigger() const {
    return state_->trigger;
}

void Collider::setTrigger(bool trigger) {
    // Setting the same value again skips the rebuild.
    if (state_->trigger == trigger) {
        return;
    }
    // Stored before the rebuild, so that the world finds the new value.
    state_->trigger = trigger;
    shapeChanged();
}

const PhysicsMaterial& Collider::material() const {
    return state_->material;
}

void Collider::setMaterial(const PhysicsMaterial& material) {
    // Read by every new contact, so nothing else needs telling.
    state_->material = material;
}

Vector3 Collider::center() const {
    return state_->shape.center;
}

void Collider::setCenter(Vector3 center) {
    // One non-finite component refuses the whole vector.
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Log::line("collider on " + gameObject().name() + ": centre is not a number, kept the old one");
        return;
    }
    editShape([center](ColliderShape& s) { s.center = center; });
}

const ColliderShape& Collider::shape() const {
    return state_->shape;
}

Rigidbody* Collider::attachedRigidbody() const {
    // In a world the answer is the recorded body, null for a static collider; outside one, the
    // hierarchy is searched on each call.
    return state_->world != nullptr ? state_->body : gameObject().getComponentInParent<Rigidbody>();
}

ColliderShape& Collider::mutableShape() {
    return state_->shape;
}

void Collider::shapeChanged() {
    if (state_->world != nullptr) {
        state_->world->rebuild(*this);
    }
}

bool Collider::acceptsLength(float value, const char* what) const {
    // Zero passes, so a box may be flat.
    if (std::isfinite(value) && value >= 0.0F) {
        return true;
    }
    Log::line("collider on " + gameObject().name() + ": " + what + " " + std::to_string(value) +
              " is not a length, kept the old one");
    return false;
}

} // namespace engine
