#pragma once

#include "engine/physics/Physics.h"

namespace game {

// The cafeteria's collider layers: what a finger can press, the guide surfaces, the drop targets.
struct ServiceLayers {
    static constexpr int grab = 20;
    static constexpr int guide = 21;
    static constexpr int target = 22;
    static constexpr int pressable = engine::Physics::layerBit(grab) | engine::Physics::layerBit(guide);
};

} // namespace game
