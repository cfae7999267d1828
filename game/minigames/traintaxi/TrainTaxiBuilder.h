#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the train taxi set: one scenery set per authored network, each with its lines in both
// styles, junctions with sensors and arrows, passengers, obstacles and its own train.
class TrainTaxiBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set; // the mini-game's 3D objects
        engine::Ref<engine::GameObject> interface;
    };

    static constexpr int wagonCount = 9; // one per three of the largest passenger count of the table (28)

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
