#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace game {

// Base of the kit's buttons: the press animation (a short swell and back) during which the button
// takes no press.
class CustomButtonBase : public engine::Component {
public:
    static constexpr float pressScale = 1.1F;
    static constexpr float growSeconds = 0.1F;
    static constexpr float shrinkSeconds = 0.12F;

    void onEnable() override;
    // Every click listener goes; an animation cut short leaves the button at rest and pressable.
    void onDisable() override;
    virtual void OnButtonPressed();
    // Animates `t`, which must be this object's transform or one below it.
    void OnClickButtonAnimation(engine::Transform& t, float defaultScale);

    engine::Ref<engine::Button> button;
    bool delayed = false;

private:
    engine::Routine pressAnimation(engine::Transform& t, float defaultScale);
    void scaleStep(engine::Transform& t, float from, float to, float seconds, float& elapsed);

    engine::Transform* animated = nullptr;
    float restScale = 1.0F;
};

} // namespace game
