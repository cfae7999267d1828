#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// The HUD key counter's animation when a key is found, and its panel, which the animation's events
// show and hide. It sits on the counter, where the events arrive.
class KeyAnimator : public engine::Component {
public:
    KeyAnimator();
    static KeyAnimator& Instance();

    // A panel cut short by the counter hiding does not come back with it.
    void onDisable() override;

    void keyFoundAnim();
    void menuTrue();
    void menuFalse();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> keyMenu;
};

} // namespace game
