/*
 * Runs a two-stage colour fade on the fixed clock. buttonPressed() arms the fade out,
 * fixedUpdate() carries it through and then starts the fade back, and write() keeps lerpColor
 * equal to the last colour written, so a new flash can begin from there without a jump.
 */
#include "game/kit/TrayFlashMat.h"

#include "engine/core/Scene.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace game {

namespace {
// A press this early in the fade back would restart a flash the player has barely seen.
constexpr float restartFraction = 0.04F;
} // namespace

void TrayFlashMat::awake() {
    lerpColor = initialColor;
    write(initialColor);
}

void TrayFlashMat::buttonPressed() {
    // With timeUp at 1 second, presses are ignored for the whole fade out and the first 0.04
    // seconds of the fade back.
    if (scaleDown || (scaleUp && timer / timeUp < restartFraction)) {
        return;
    }
    timer = 0.0F;
    startingColor = lerpColor;
    endColor = finalColor;
    scaleUp = false;
    scaleDown = true;
}

void TrayFlashMat::fixedUpdate() {
    if (!scaleDown && !scaleUp) {
        return;
    }
    timer += scene().clock().fixedDeltaTime();
    if (scaleDown) {
        write(engine::Color32::lerp(startingColor, endColor, std::min(timer / timeDown, 1.0F)));
        if (timer >= timeDown) {
            timer = 0.0F;
            scaleDown = false;
            scaleUp = true;
        }
        return;
    }
    write(engine::Color32::lerp(endColor, initialColor, std::min(timer / timeUp, 1.0F)));
    if (timer >= timeUp) {
        write(initialColor);
        timer = 0.0F;
        scaleUp = false;
    }
}

void TrayFlashMat::write(engine::Color32 color) {
    lerpColor = color;
    if (mat) {
        mat->color = color.toColor();
    }
}

} // namespace game
