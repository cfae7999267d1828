/*
 * Turns a collider's geometry and world scale into a Bullet shape and its volume. Both go through
 * the same three size helpers, so the volume used to share out mass matches the solid that
 * collides. The helpers drop the sign of mirrored scales and keep sizes above zero.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include "engine/math/Mathf.h"
#include "engine/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
// Bullet needs some thickness; a flat box or a zero radius becomes this thin.
constexpr float minimumLength = 0.001F;
// Bullet rounds convex shapes by their margin; small boxes get a small one to stay sharp.
constexpr float defaultMargin = 0.04F;

Vector3 absolute(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float component(Vector3 v, Axis axis) {
    return axis == Axis::X ? v.x : (axis == Axis::Y ? v.y : v.z);
}

float largestAcross(Vector3 v, Axis axis) {
    switch (axis) {
    case Axis::X:
        return std::max(v.y, v.z);
    case Axis::Y:
        return std::max(v.x, v.z);
    case Axis::Z:
        break;
    }
    return std::max(v.x, v.y);
}
} // namespace

Vector3 ShapeBuilder::halfExtents(const ColliderShape& shape, Vector3 scale) {
    // A size of (2, 0, 4) at scale 1 gives (1, 0.001, 2).
    const Vector3 h = absolute(Vector3::scale(shape.size, scale)) * 0.5F;
    return {std::max(h.x, minimumLength), std::max(h.y, minimumLength), std::max(h.z, minimumLength)};
}

float ShapeBuilder::sphereRadius(const ColliderShape& shape, Vector3 scale) {
    const Vector3 s = absolute(scale);
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 under scale (1, -3, 2)
    // becomes 1.5.
    return std::max(shape.radius * std::max({s.x, s.y, s.z}), minimumLength);
}

ShapeBuilder::Capsule ShapeBuilder::capsule(const ColliderShape& shape, Vector3 scale) {
    const Vector3 s = absolute(scale);
    const float radius = std::max(shape.radius * largestAcross(s, shape.direction), minimumLength);
    const float height = shape.height * component(s, shape.direction);
    // `height` spans the whole capsule, caps included: radius 0.5 and height 2 leave a straight
    // part of 1. A height below twice the radius leaves 0, which is a sphere.
    return {radius, std::max(height - 2.0F * radius, 0.0F)};
}

std::unique_ptr<btCollisionShape> ShapeBuilder::build(const ColliderShape& shape, Vector3 scale) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        const Vector3 h = halfExtents(shape, scale);
        auto box = std::make_unique<btBoxShape>(toBullet(h));
        // A smallest half extent of 0.1 gets a margin of 0.025; from 0.16 upwards the default
        // applies.
        box->setMargin(std::min(defaultMargin, 0.25F * std::min({h.x, h.y, h.z})));
        return box;
    }
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(sphereRadius(shape, scale));
    case ColliderShape::Kind::Capsule:
        break;
    }
    const Capsule c = capsule(shape, scale);
    switch (shape.direction) {
    case Axis::X:
        // Bullet's capsules take the length between the cap centres, not the full height.
        return std::make_unique<btCapsuleShapeX>(c.radius, c.cylinder);
    case Axis::Y:
        return std::make_unique<btCapsuleShape>(c.radius, c.cylinder);
    case Axis::Z:
        break;
    }
    return std::make_unique<btCapsuleShapeZ>(c.radius, c.cylinder);
}

float ShapeBuilder::volume(const ColliderShape& shape, Vector3 scale) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        const Vector3 h = halfExtents(shape, scale);
        // Half extents are doubled on three axes, hence the 8.
        return 8.0F * h.x * h.y * h.z;
    }
    case ColliderShape::Kind::Sphere: {
        const float r = sphereRadius(shape, scale);
        return 4.0F / 3.0F * Mathf::pi * r * r * r;
    }
    case ColliderShape::Kind::Capsule:
        break;
    }
    const Capsule c = capsule(shape, scale);
    // The straight cylinder plus two half spheres. The minimum radius keeps this above zero even
    // when the straight part is 0.
    return Mathf::pi * c.radius * c.radius * (c.cylinder + 4.0F / 3.0F * c.radius);
}

} // namespace engine::detail
