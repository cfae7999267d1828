#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the board-cleaning set: the tray and its backgrounds, the boards with their dirt, the
// washer with one tool per board, the foam bubble, and the sponge, bar and percentage on screen.
class BoardBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;
        engine::Ref<engine::GameObject> interface;
        engine::Vector3 cameraPosition;
        engine::Vector3 cameraEuler;
    };

    static constexpr int boardCount = 3;
    static constexpr int backgroundCount = 3;

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
