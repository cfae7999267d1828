#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

#include <cmath>
#include <vector>

namespace engine {

class Collider;
class Scene;

// Queries and settings of a scene's physics world. Layer masks have bit n set for layer n; the
// queries see the placements that transforms have at the moment of the call. Ray casts ignore
// trigger volumes unless asked; overlap tests see them unless asked not to.
class Physics {
public:
    static constexpr int allLayers = ~0;
    static constexpr int layerBit(int layer) { return 1 << layer; }

    // The nearest hit within maxDistance (INFINITY: no limit); false when nothing is hit.
    static bool raycast(Scene& scene, const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider on the ray within maxDistance, nearest first.
    static std::vector<RaycastHit> raycastAll(Scene& scene, const Ray& ray, float maxDistance, int layerMask,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
    // Colliders that touch or lie inside the sphere, in the order they were first enabled.
    static std::vector<Collider*> overlapSphere(Scene& scene, Vector3 center, float radius, int layerMask,
                                                QueryTriggers triggers = QueryTriggers::Include);
    static int countInSphere(Scene& scene, Vector3 center, float radius, int layerMask,
                             QueryTriggers triggers = QueryTriggers::Include);

    // Layers 0..31; every pair of layers collides until told otherwise. Triggers obey this too.
    static void ignoreLayerCollision(Scene& scene, int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(Scene& scene, int layerA, int layerB);
};

} // namespace engine
