/*
 * Starts from the sphere kind of ColliderShape; a new radius reaches editShape only after
 * acceptsLength has agreed.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

SphereCollider::SphereCollider() : Collider(ColliderShape::of(ColliderShape::Kind::Sphere)) {}

void SphereCollider::setRadius(float radius) {
    if (acceptsLength(radius, "radius")) {
        editShape([radius](ColliderShape& s) { s.radius = radius; });
    }
}

} // namespace engine
