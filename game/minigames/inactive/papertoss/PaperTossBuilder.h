#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the paper toss set: the sceneries with their bin places, the bin with its models, outline,
// marker and key, the launcher with its ball template and flight dots; on the interface the ball count
// and the hit bars for 2 to 5 hits.
class PaperTossBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;
        engine::Ref<engine::GameObject> interface;
    };

    static constexpr int sceneryCount = 3;
    static constexpr int bucketModels = 3;
    static constexpr int ballLayer = 9;
    static constexpr int keyLayer = 10; // the flight line passes through the key to the bin
    static constexpr float rimHeight = 0.55F;
    // The launcher aims through its parent turned a quarter about the view axis, so its local X
    // angle (the side angle) swings the throw left and right; its Y angle lifts it.
    static constexpr float launchLift = 40.0F;
    static constexpr engine::Vector3 launchAt{0.0F, 1.35F, -2.2F};
    static constexpr engine::Vector3 eye{0.0F, 2.9F, -4.4F};
    static constexpr engine::Vector3 eyeAngles{20.0F, 0.0F, 0.0F};

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
