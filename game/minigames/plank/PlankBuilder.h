#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game::plank {

// Builds the plank bridge: the river, one scenery set per level of the table (its track, gaps,
// planks, train and finish line), the tray flash and the hint.
class PlankBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;       // the mini-game's 3D objects
        engine::Ref<engine::GameObject> interface; // its world-space interface (the hint)
        engine::Ref<engine::GameObject> train;     // the followed part of the first set's train
    };

    // Length of a plank at local scale Y 1; a plank is at most half of it long.
    static constexpr float plankUnit = 5.0F;

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game::plank
