#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
struct RaycastHit;
} // namespace engine

namespace game {

// The finger as the cafeteria's objects see it through the main camera: rays through the pointer,
// and points at a screen depth. Without a camera nothing is under the finger.
class ServicePointer {
public:
    static bool cast(engine::Scene& scene, int layerMask, engine::RaycastHit& hit);
    // The press of this frame landed on `object`: it is the nearest of the pressable colliders under
    // the pointer, and no interface element covers the point.
    static bool pressedOn(const engine::GameObject& object);
    static float screenDepth(engine::Scene& scene, engine::Vector3 world);
    static engine::Vector3 worldPoint(engine::Scene& scene, float depth);
};

} // namespace game
