#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// The HUD key counter's animation when a key is found, and its panel.
class KeyAnimator : public engine::Component {
public:
    static KeyAnimator& Instance();

    void keyFoundAnim();
    void menuTrue();
    void menuFalse();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> keyMenu;
};

} // namespace game
