/*
 * Answers Bullet's broadphase from the ObjectTag behind each proxy; an object without a tag meets
 * nothing. Ignored layers are kept as one 32-bit row per layer, and setIgnored writes both rows so
 * that the order of a pair does not matter.
 */
#include "engine/physics/detail/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::detail {

namespace {
// The layer must be 0 to 31, as a shift by 32 or more is undefined; layerIndex brings other values
// into range.
std::uint32_t bit(int layer) {
    return 1U << static_cast<unsigned>(layer);
}

const ObjectTag* tagOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != nullptr ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}
} // namespace

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ObjectTag* a = tagOf(proxy0);
    const ObjectTag* b = tagOf(proxy1);
    return a != nullptr && b != nullptr && allows(*a, *b);
}

bool CollisionFilter::allows(const ObjectTag& a, const ObjectTag& b) const {
    // Colliders of one body never meet each other. Two null bodies do not count as the same body.
    if ((a.body != nullptr && a.body == b.body) || ignored(a.layer, b.layer)) {
        return false;
    }
    const bool anyBody = a.motion != Motion::Static || b.motion != Motion::Static;
    const bool anyDynamic = a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
    // A kinematic trigger meets a static solid, but a kinematic solid does not; two static objects
    // never meet, even if one is a trigger.
    return anyBody && (anyDynamic || a.trigger || b.trigger);
}

void CollisionFilter::setIgnored(int layerA, int layerB, bool ignore) {
    auto& rowA = ignored_[static_cast<std::size_t>(layerA)];
    auto& rowB = ignored_[static_cast<std::size_t>(layerB)];
    if (ignore) {
        rowA |= bit(layerB);
        rowB |= bit(layerA);
    } else {
        rowA &= ~bit(layerB);
        rowB &= ~bit(layerA);
    }
}

bool CollisionFilter::ignored(int layerA, int layerB) const {
    return (ignored_[static_cast<std::size_t>(layerA)] & bit(layerB)) != 0;
}

} // namespace engine::detail
