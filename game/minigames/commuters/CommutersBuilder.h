#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the commuters stop: the road, the waiting area and its funnel to the bus door, the stop's
// colliders and points, the scenery sets, the praise effects and the progress bars of the buses.
class CommutersBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;       // the mini-game's 3D objects
        engine::Ref<engine::GameObject> interface; // its progress bars
    };

    static constexpr int sceneryCount = 3;
    // Where the camera looks from and at.
    static constexpr engine::Vector3 eye{-14.5F, 15.0F, -3.5F};
    static constexpr engine::Vector3 lookAt{-1.5F, 0.0F, 2.5F};

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
