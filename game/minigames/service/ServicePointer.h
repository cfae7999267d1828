#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
struct RaycastHit;
} // namespace engine

namespace game {

// The finger as the cafeteria's objects see it: rays from the main camera through the pointer, and
// the point under it at a given screen depth.
class ServicePointer {
public:
    static engine::Ray ray(engine::Scene& scene);
    static bool cast(engine::Scene& scene, int layerMask, engine::RaycastHit& hit);
    // The press of this frame landed on `object`: it is the nearest of the pressable colliders under
    // the pointer, and no interface element covers the point.
    static bool pressedOn(const engine::GameObject& object);
    static engine::Vector3 worldPoint(engine::Scene& scene, float depth);
};

} // namespace game
