#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the catch set: the fenced playground in its scenery sets, the spots, the player's kid, the
// other kids (the first with the level's key over its head) and the teachers; on the interface the
// stick and the progress bars for 2 to 5 kids.
class CatchBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;
        engine::Ref<engine::GameObject> interface;
    };

    static constexpr int sceneryCount = 3;
    static constexpr int kidCount = 5;
    static constexpr int teacherCount = 2;
    // Looking down the yard from its near end: screen up is towards -X, screen right towards +Z.
    static constexpr engine::Vector3 eye{38.6F, 9.6F, -0.1F};
    static constexpr engine::Vector3 eyeAngles{50.0F, -90.0F, 0.0F};

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
