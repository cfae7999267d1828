#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the cafeteria: the counter with eight foods and the tray, the customers behind it with the
// order bubble, the guide surfaces and drop targets, three scenery sets and the order card.
class ServiceBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;       // the mini-game's 3D objects
        engine::Ref<engine::GameObject> interface; // its interface (the order card)
    };

    static constexpr int sceneryCount = 3;

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
