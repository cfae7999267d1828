#pragma once

#include "engine/math/Color.h"

#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
class MeshRenderer;
class Scene;
class Transform;
} // namespace engine

namespace game {

// A low-poly schoolkid (or, taller, a grown-up): legs, a shirt, arms, a head and hair under a "Body"
// group that animations move. Every figure has the same child tree, so one pose copies onto another.
class KidFigure {
public:
    struct Look {
        engine::Color shirt;
        engine::Color hair;
        float height = 1.0F;
    };

    // The figure's root; the shirt is the child "Body/Shirt".
    static engine::GameObject& build(engine::Scene& scene, engine::Transform* parent, const char* name,
                                     const Look& look);
    // The shirt's renderer of a figure `build` made: the part that tells kids apart.
    static engine::MeshRenderer* shirtOf(const engine::GameObject& figure);
    // Idle, a bouncing walk while the bool "walking" is set and a slower one while "slowWalk" is.
    static std::shared_ptr<engine::AnimatorController> walkController();
};

} // namespace game
