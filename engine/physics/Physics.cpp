/*
 * Answers ray and sphere queries and changes layer rules in a scene's physics world. Each call
 * checks its arguments first; unusable ones never reach the world and give an empty or false
 * result. Usable queries go to WorldQueries with the layer mask and trigger choice, and layer
 * settings go to the world itself. Nothing is kept here between calls, as the world is fetched
 * from the scene each time.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/WorldQueries.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
detail::PhysicsWorld& worldOf(Scene& scene) {
    return scene.system<PhysicsSystem>().world();
}

bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Rays that cannot hit anything are refused; the ones that are plainly wrong say so.
bool usableRay(const Ray& ray, float maxDistance) {
    // A direction so short that its square underflows to zero, such as 1e-30, is refused too.
    // Infinity passes as a distance, but NaN needs its own test because it means no range at all.
    if (!finite(ray.origin) || !finite(ray.direction) || ray.direction.sqrMagnitude() == 0.0F ||
        std::isnan(maxDistance)) {
        Log::line("physics: ray cast with an unusable ray or distance, no hit");
        return false;
    }
    // A zero or negative distance is a miss without a log line.
    return maxDistance > 0.0F;
}

bool usableSphere(Vector3 center, float radius) {
    // Radius zero is allowed and tests a single point.
    if (!finite(center) || !std::isfinite(radius) || radius < 0.0F) {
        Log::line("physics: overlap test with an unusable sphere, nothing found");
        return false;
    }
    return true;
}

bool usableLayers(int a, int b) {
    // The message below spells out the range, so it must change along with layerCount.
    const auto valid = [](int layer) { return layer >= 0 && layer < detail::CollisionFilter::layerCount; };
    if (valid(a) && valid(b)) {
        return true;
    }
    Log::line("physics: layers " + std::to_string(a) + " and " + std::to_string(b) +
              " are not both in 0..31");
    return false;
}
} // namespace

bool Physics::raycast(Scene& scene, const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                      QueryTriggers triggers) {
    if (!usableRay(ray, maxDistance)) {
        return false;
    }
    const auto found = detail::WorldQueries::closest(worldOf(scene), ray, maxDistance, {layerMask, triggers});
    // Written only on a hit; after a miss the caller's hit keeps its earlier contents.
    if (found) {
        hit = *found;
    }
    return found.has_value();
}

std::vector<RaycastHit> Physics::raycastAll(Scene& scene, const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
    if (!usableRay(ray, maxDistance)) {
        return {};
    }
    return detail::WorldQueries::all(worldOf(scene), ray, maxDistance, {layerMask, triggers});
}

std::vector<Collider*> Physics::overlapSphere(Scene& scene, Vector3 center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    if (!usableSphere(center, radius)) {
        return {};
    }
    return detail::WorldQueries::inSphere(worldOf(scene), center, radius, {layerMask, triggers});
}

int Physics::countInSphere(Scene& scene, Vector3 center, float radius, int layerMask,
                           QueryTriggers triggers) {
    // Builds the full list just to take its size, so it costs as much as overlapSphere; an
    // unusable sphere counts 0.
    return static_cast<int>(overlapSphere(scene, center, radius, layerMask, triggers).size());
}

void Physics::ignoreLayerCollision(Scene& scene, int layerA, int layerB, bool ignore) {
    // If either layer is out of range, no setting changes.
    if (usableLayers(layerA, layerB)) {
        worldOf(scene).ignoreLayerCollision(layerA, layerB, ignore);
    }
}

bool Physics::getIgnoreLayerCollision(Scene& scene, int layerA, int layerB) {
    // An invalid layer gives false, the same answer as for a pair that collides.
    return usableLayers(layerA, layerB) && worldOf(scene).layerCollisionIgnored(layerA, layerB);
}

} // namespace engine
