#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the ticket set: the sceneries, the gate with its queue places and passengers, the gate
// agent, the keypad in front of the camera, and the boarding pass on the interface.
class TicketBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;
        engine::Ref<engine::GameObject> interface;
    };

    static constexpr int sceneryCount = 3;
    static constexpr int passengerCount = 5;
    static constexpr int keyLayer = 8;
    static constexpr engine::Vector3 eye{0.0F, 4.2F, -8.0F};
    static constexpr engine::Vector3 eyeAngles{18.0F, 0.0F, 0.0F};

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
