#pragma once

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// The eight foods of the cafeteria: their names, their picture colours and their low-poly models
// (about one unit tall, standing on their origin).
class ServiceFoods {
public:
    static constexpr int count = 8;

    static const char* name(int food);
    static engine::Color color(int food);
    static engine::GameObject& model(engine::Scene& scene, engine::Transform& parent, int food);
};

} // namespace game
