/*
 * Runs ray casts and sphere overlaps through Bullet and turns what it reports into engine
 * colliders and hits. A query first syncs transforms into the world, then a callback class gathers
 * the hits that pass the filter, and these are sorted before they are returned. The two ray
 * queries share one cast helper and differ in whether the ray shrinks at each accepted hit. Hits
 * are kept as fractions of the cast length, so the same direction and length must go to cast and
 * to hitOf.
 */
#include "engine/physics/detail/WorldQueries.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>

namespace engine::detail {

namespace {
// Lower limit for the overlap radius, so a zero or negative radius still gives Bullet a sphere of
// positive size.
constexpr float smallestProbe = 1e-4F;

// The fraction runs from 0 to 1 along the cast and is not yet a distance; the normal is in world
// space.
struct RayHit {
    Collider* collider;
    float fraction;
    Vector3 normal;
};

// Every accepted hit along the ray; with `nearestOnly` the ray shortens to each hit it takes.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(WorldQueries::Filter filter, bool nearestOnly)
        : filter_(filter), nearestOnly_(nearestOnly) {}

    // Bullet skips anything beyond the fraction returned here. A rejected collider returns it
    // unchanged, so it does not hide what lies behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet puts the index of the child in m_triangleIndex; a hit
        // without shape info is looked up with -1.
        const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = PhysicsWorld::colliderAt(*result.m_collisionObject, child);
        if (!filter_.accepts(collider)) {
            return m_closestHitFraction;
        }
        // Bullet says per hit which space its normal is in. A local one needs only the object's
        // rotation, since a direction has no position.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({collider, static_cast<float>(result.m_hitFraction), fromBullet(normal.normalized())});
        m_collisionObject = result.m_collisionObject;
        if (nearestOnly_) {
            // Earlier, farther hits stay in the list: after hits at 0.6 and then 0.3 both are
            // stored, while one at 0.5 is no longer reported. The nearest is therefore known only
            // after sorting.
            m_closestHitFraction = result.m_hitFraction;
        }
        return m_closestHitFraction;
    }

    std::vector<RayHit> hits;

private:
    WorldQueries::Filter filter_;
    bool nearestOnly_;
};

class SphereOverlaps : public btCollisionWorld::ContactResultCallback {
public:
    SphereOverlaps(const btCollisionObject& probe, WorldQueries::Filter filter)
        : probe_(probe), filter_(filter) {}

    // The probe can arrive as either of the two objects, so the collider is looked up on the other
    // one, with that side's index. One collider may be added several times, once per contact
    // point.
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part*/,
                             int firstIndex, const btCollisionObjectWrapper* second, int /*part*/,
                             int secondIndex) override {
        const bool probeFirst = first->getCollisionObject() == &probe_;
        Collider* collider = probeFirst ? PhysicsWorld::colliderAt(*second->getCollisionObject(), secondIndex)
                                        : PhysicsWorld::colliderAt(*first->getCollisionObject(), firstIndex);
        // Bullet can report a point while the shapes are still slightly apart, with a positive
        // distance; only touching or overlapping pairs count.
        if (point.getDistance() <= 0.0F && filter_.accepts(collider)) {
            found.push_back(collider);
        }
        return 0.0F;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject& probe_;
    WorldQueries::Filter filter_;
};

// Sorting by this number rather than by address keeps results repeatable between runs.
bool inOrder(const Collider* a, const Collider* b) {
    return PhysicsWorld::state(*a).order < PhysicsWorld::state(*b).order;
}

// Expects a unit direction, so that the fraction converts to world units: 0.25 of a cast 40 long
// is a distance of 10.
RaycastHit hitOf(const RayHit& h, const Ray& ray, Vector3 direction, float length) {
    const float distance = h.fraction * length;
    return {ray.origin + direction * distance, h.normal, distance, h.collider, &h.collider->gameObject(),
            h.collider->attachedRigidbody()};
}

std::vector<RayHit> cast(PhysicsWorld& world, const Ray& ray, Vector3 direction, float length,
                         WorldQueries::Filter filter, bool nearestOnly) {
    RayCollector collector(filter, nearestOnly);
    world.bullet().rayTest(toBullet(ray.origin), toBullet(ray.origin + direction * length), collector);
    // Nearest first; hits at an equal fraction fall back to the colliders' own order, so ties do
    // not depend on Bullet's traversal.
    std::sort(collector.hits.begin(), collector.hits.end(), [](const RayHit& a, const RayHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : inOrder(a.collider, b.collider);
    });
    return collector.hits;
}
} // namespace

bool WorldQueries::Filter::accepts(const Collider* collider) const {
    // Covers both a hit for which no collider was found and a collider that belongs to no world,
    // before the game object is read.
    if (collider == nullptr || PhysicsWorld::state(*collider).world == nullptr) {
        return false;
    }
    const int layer = CollisionFilter::layerIndex(collider->gameObject().layer());
    // The mask has one bit per layer index: a mask of 5 accepts indices 0 and 2 and rejects 1.
    // Triggers must also be asked for.
    return (layerMask & (1 << layer)) != 0 && (triggers == QueryTriggers::Include || !collider->isTrigger());
}

float WorldQueries::reach(PhysicsWorld& world, const Ray& ray, float maxDistance) {
    btVector3 lo;
    btVector3 hi;
    // The point of a box farthest from any origin is one of its corners, so eight distances are
    // enough. From the centre of a box spanning -10 to 10 on each axis the farthest is about 17.3,
    // which limits even an infinite maxDistance to about 18.3.
    world.bullet().getBroadphase()->getBroadphaseAabb(lo, hi);
    float farthest = 0.0F;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number choose the high or low side in x, y and z.
        const Vector3 p{(corner & 1) != 0 ? static_cast<float>(hi.x()) : static_cast<float>(lo.x()),
                        (corner & 2) != 0 ? static_cast<float>(hi.y()) : static_cast<float>(lo.y()),
                        (corner & 4) != 0 ? static_cast<float>(hi.z()) : static_cast<float>(lo.z())};
        farthest = std::max(farthest, Vector3::distance(ray.origin, p));
    }
    // A finite ray keeps Bullet's hit fractions precise.
    return std::min(maxDistance, farthest + 1.0F);
}

std::optional<RaycastHit> WorldQueries::closest(PhysicsWorld& world, const Ray& ray, float maxDistance,
                                                Filter filter) {
    // Must come before reach and the cast, which both read the state of the Bullet world.
    world.syncTransforms();
    const Vector3 direction = ray.direction.normalized();
    const float length = reach(world, ray, maxDistance);
    const std::vector<RayHit> hits = cast(world, ray, direction, length, filter, true);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hitOf(hits.front(), ray, direction, length);
}

std::vector<RaycastHit> WorldQueries::all(PhysicsWorld& world, const Ray& ray, float maxDistance,
                                          Filter filter) {
    world.syncTransforms();
    const Vector3 direction = ray.direction.normalized();
    const float length = reach(world, ray, maxDistance);
    std::vector<RaycastHit> result;
    // The ray is not shortened here, so colliders behind the first hit are reported too, nearest
    // first.
    for (const RayHit& h : cast(world, ray, direction, length, filter, false)) {
        result.push_back(hitOf(h, ray, direction, length));
    }
    return result;
}

std::vector<Collider*> WorldQueries::inSphere(PhysicsWorld& world, Vector3 center, float radius,
                                              Filter filter) {
    world.syncTransforms();
    btSphereShape sphere(std::max(radius, smallestProbe));
    // The probe is never added to the world. It keeps a pointer to the sphere, so the sphere has
    // to outlive it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(center)));
    SphereOverlaps overlaps(probe, filter);
    world.bullet().contactTest(&probe, overlaps);
    std::sort(overlaps.found.begin(), overlaps.found.end(), inOrder);
    // std::unique drops only neighbouring repeats, so the sort has to come first: A, B, A becomes
    // A, A, B and then A, B.
    overlaps.found.erase(std::unique(overlaps.found.begin(), overlaps.found.end()), overlaps.found.end());
    return overlaps.found;
}

} // namespace engine::detail
