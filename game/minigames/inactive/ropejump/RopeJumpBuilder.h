#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the rope jump set: the sceneries, the two turners with the swinging rope and its timing
// events, the row of places, the player's kid and six other kids, each with a limp twin.
class RopeJumpBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;
    };

    static constexpr int sceneryCount = 3;
    static constexpr int kidCount = 6;
    // One turn of the rope, and where in it (fractions of the turn) its events sit.
    static constexpr float swingSeconds = 1.6F;
    static constexpr float othersDecide = 0.3F;
    static constexpr float notSafeFrom = 0.45F;
    static constexpr float fallCheck = 0.5F;
    static constexpr float safeFrom = 0.6F;
    static constexpr float jumpSeconds = 0.6F;
    static constexpr engine::Vector3 eye{0.0F, 3.1F, -13.0F};
    static constexpr engine::Vector3 eyeAngles{1.0F, 0.0F, 0.0F};

    static Result build(engine::Scene& scene);
};

} // namespace game
