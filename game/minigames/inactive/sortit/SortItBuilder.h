#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the sort-it set: for every background its room and a tube holder with layouts of 5 to 8
// tubes, and the ball template with its seven colours and its landing bounces.
class SortItBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;
        engine::Ref<engine::GameObject> interface;
    };

    static constexpr int backgroundCount = 3;
    // High enough that the wall above the tubes shows below the top interface.
    static constexpr engine::Vector3 eye{0.0F, 1.62F, -4.3F};
    static constexpr engine::Vector3 eyeAngles{2.0F, 0.0F, 0.0F};

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
