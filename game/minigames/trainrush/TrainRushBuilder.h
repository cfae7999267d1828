#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the train rush set: three lanes with their coins, obstacles, checkpoints and finish line,
// the scenery sets beside them, the snaking train and the colour lists of train and ground.
class TrainRushBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;       // the mini-game's 3D objects
        engine::Ref<engine::GameObject> interface; // its world-space interface (none of its own)
        engine::Ref<engine::GameObject> train;
        engine::Ref<engine::GameObject> cameraMarker; // camera placement on tall screens
    };

    static constexpr int sceneryCount = 4;
    static constexpr float finishDistance = 1150.0F;

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
