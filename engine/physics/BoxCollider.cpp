/*
 * Sets up a box shape and checks new sizes before storing them.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

BoxCollider::BoxCollider() : Collider(ColliderShape::of(ColliderShape::Kind::Box)) {}

void BoxCollider::setSize(Vector3 size) {
    // One bad component rejects the whole size, and only the first bad one is logged.
    if (acceptsLength(size.x, "size x") && acceptsLength(size.y, "size y") &&
        acceptsLength(size.z, "size z")) {
        editShape([size](ColliderShape& s) { s.size = size; });
    }
}

} // namespace engine
