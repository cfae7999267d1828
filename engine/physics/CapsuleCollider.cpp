/*
 * Sets up a capsule shape and stores edits to it, refusing a radius or height that is negative or
 * not finite.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

CapsuleCollider::CapsuleCollider() : Collider(ColliderShape::of(ColliderShape::Kind::Capsule)) {}

void CapsuleCollider::setRadius(float radius) {
    if (acceptsLength(radius, "radius")) {
        editShape([radius](ColliderShape& s) { s.radius = radius; });
    }
}

void CapsuleCollider::setHeight(float height) {
    if (acceptsLength(height, "height")) {
        editShape([height](ColliderShape& s) { s.height = height; });
    }
}

void CapsuleCollider::setDirection(Axis axis) {
    // Any axis is accepted, and setting the current one again still counts as an edit.
    editShape([axis](ColliderShape& s) { s.direction = axis; });
}

} // namespace engine
