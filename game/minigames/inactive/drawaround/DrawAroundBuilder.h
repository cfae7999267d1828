#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the draw-around set: the desks (one per background), one drawing per level with its
// strokes, their followers and brushes, the paper each drawing is painted on, and the pencil.
class DrawAroundBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;
        engine::Ref<engine::GameObject> interface;
    };

    static constexpr int backgroundCount = 3;
    static constexpr engine::Vector3 eye{0.0F, 8.2F, -3.6F};
    static constexpr engine::Vector3 eyeAngles{66.0F, 0.0F, 0.0F};

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
