#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

class RailvexManager;

// Builds the Railvex set: the ground and scenery, the train with its smoke and steam, the lever
// console on the camera, and the level pieces the train runs through in turn.
class RailvexBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;       // the mini-game's 3D objects
        engine::Ref<engine::GameObject> interface; // its world-space interface (the warning)
        engine::Ref<engine::GameObject> train;
        engine::Ref<engine::GameObject> cameraMarker; // camera placement on tall screens
        engine::Ref<engine::GameObject> console;
        engine::Ref<engine::GameObject> handTutorial;
        engine::Ref<engine::GameObject> handTutorialX;
    };

    static constexpr int pieceCount = 5;

    static Result build(engine::Scene& scene, engine::Transform& camera, engine::Transform& interfaceRoot);
};

} // namespace game
