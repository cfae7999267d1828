/*
 * Finds the button when enabled and runs the press animation as a routine that scales a transform
 * up and back over frames. The routine records the transform and its rest scale, so that onDisable
 * can restore them if the animation is cut short.
 */
#include "game/services/ui/CustomButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace game {

namespace {
void setUniformScale(engine::Transform& t, float scale) {
    t.setLocalScale({scale, scale, scale});
}
} // namespace

void CustomButtonBase::onEnable() {
    button = gameObject().getComponent<engine::Button>();
}

void CustomButtonBase::onDisable() {
    if (button) {
        // Derived classes add their listener on every enable; without this, a button enabled twice
        // would answer each press twice.
        button->onClick.removeAllListeners();
    }
    if (animated != nullptr) {
        setUniformScale(*animated, restScale);
        animated = nullptr;
        if (button) {
            button->interactable = true;
        }
    }
}

void CustomButtonBase::OnButtonPressed() {
    // The x scale stands for all three axes, so an unevenly scaled button comes out uniform.
    OnClickButtonAnimation(transform(), transform().localScale().x);
}

void CustomButtonBase::OnClickButtonAnimation(engine::Transform& t, float defaultScale) {
    startRoutine(pressAnimation(t, defaultScale));
}

void CustomButtonBase::scaleStep(engine::Transform& t, float from, float to, float seconds, float& elapsed) {
    elapsed += scene().clock().frameDeltaTime();
    // The cap at 1 keeps a long frame from overshooting: 0.15 s into a 0.1 s step still gives
    // `to`.
    setUniformScale(t, engine::Mathf::lerp(from, to, std::min(elapsed / seconds, 1.0F)));
}

engine::Routine CustomButtonBase::pressAnimation(engine::Transform& t, float defaultScale) {
    // A non-null `animated` marks an animation in progress; it is cleared only once the rest scale
    // is back.
    animated = &t;
    restScale = defaultScale;
    if (button) {
        button->interactable = false;
    }
    const float swollen = defaultScale * pressScale;
    for (float elapsed = 0.0F; elapsed < growSeconds;) {
        co_await engine::WaitForFrame{};
        scaleStep(t, defaultScale, swollen, growSeconds, elapsed);
    }
    for (float elapsed = 0.0F; elapsed < shrinkSeconds;) {
        co_await engine::WaitForFrame{};
        scaleStep(t, swollen, defaultScale, shrinkSeconds, elapsed);
    }
    setUniformScale(t, defaultScale);
    animated = nullptr;
    if (button) {
        button->interactable = true;
    }
}

} // namespace game
