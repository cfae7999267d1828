#pragma once

#include "engine/math/Ray.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

#include <optional>
#include <vector>

namespace engine {
class Collider;
}

namespace engine::detail {

class PhysicsWorld;

// Ray casts and overlap tests against a world that has been brought in line with its transforms.
class WorldQueries {
public:
    struct Filter {
        int layerMask;
        QueryTriggers triggers;
        bool accepts(const Collider* collider) const;
    };

    static std::optional<RaycastHit> closest(PhysicsWorld& world, const Ray& ray, float maxDistance,
                                             Filter filter);
    static std::vector<RaycastHit> all(PhysicsWorld& world, const Ray& ray, float maxDistance, Filter filter);
    static std::vector<Collider*> inSphere(PhysicsWorld& world, Vector3 center, float radius, Filter filter);

private:
    // How far a ray has to reach at most: past every object in the world.
    static float reach(PhysicsWorld& world, const Ray& ray, float maxDistance);
};

} // namespace engine::detail
