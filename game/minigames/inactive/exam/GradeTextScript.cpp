/*
 * Moves and fades a grade by the frame time, then destroys its own object.
 */
#include "game/minigames/inactive/exam/GradeTextScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void GradeTextScript::show(const std::string& grade) {
    if (gradeText) {
        gradeText->setText(grade);
    }
}

void GradeTextScript::update() {
    const float dt = scene().clock().deltaTime();
    age_ += dt;
    if (auto* rect = gameObject().getComponent<engine::RectTransform>()) {
        // The speed is 160 / 0.8 = 200 pixels a second, so a frame of 0.02 s adds 4 pixels.
        rect->anchoredPosition.y += risePixels * dt / riseSeconds;
    }
    if (gradeText) {
        gradeText->color.a = 1.0F - age_ / riseSeconds;
    }
    if (age_ >= riseSeconds) {
        scene().destroy(gameObject());
    }
}

} // namespace game
