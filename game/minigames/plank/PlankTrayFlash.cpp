/*
 * Runs the flash as two phases that share one timer. buttonPressed() only records the colours and
 * arms the fade down; update() plays it, hands over to the fade up and then goes idle.
 */
#include "game/minigames/plank/PlankTrayFlash.h"

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "game/common/SceneInstance.h"

namespace game::plank {

PlankTrayFlash& PlankTrayFlash::Instance() {
    return sceneInstance<PlankTrayFlash>("PlankTrayFlash");
}

void PlankTrayFlash::buttonPressed() {
    // A flash during a flash starts from the colour shown now, so the colour never jumps.
    startingColor = mat ? mat->color : initialColor;
    endColor = finalColor;
    timer = 0.0F;
    scaleDown = true;
    scaleUp = false;
}

void PlankTrayFlash::update() {
    if (!mat || (!scaleDown && !scaleUp)) {
        return;
    }
    timer += scene().clock().deltaTime();
    if (scaleDown) {
        mat->color = engine::Color::lerp(startingColor, endColor, timer / timeDown);
        if (timer >= timeDown) {
            scaleDown = false;
            scaleUp = true;
            // Time past timeDown is dropped, so the fade up starts from zero.
            timer = 0.0F;
        }
        return;
    }
    mat->color = engine::Color::lerp(finalColor, initialColor, timer / timeUp);
    if (timer >= timeUp) {
        scaleUp = false;
        // Rest is written exactly, as the last ratio can exceed 1.
        mat->color = initialColor;
    }
}

} // namespace game::plank
