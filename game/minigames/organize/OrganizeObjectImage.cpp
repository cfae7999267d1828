/*
 * Colours the marker of one space and ties it to the drop target with the same number. A lit
 * marker is timed in fixedUpdate(), which then gives it the active colour.
 */
#include "game/minigames/organize/OrganizeObjectImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/flow/Follow3D.h"
#include "game/minigames/organize/OrganizeSpot.h"

namespace game {

void OrganizeObjectImage::start() {
    updatePosition();
}

void OrganizeObjectImage::updatePosition() {
    if (!follow3D) {
        return;
    }
    for (OrganizeSpot* spot : scene().findObjectsOfType<OrganizeSpot>(true)) {
        if (spot->spotNumber == number) {
            follow3D->objectToFollow = spot->gameObject();
            return;
        }
    }
}

void OrganizeObjectImage::fixedUpdate() {
    if (!colorGreen) {
        return;
    }
    show(selectedColor);
    timer += scene().clock().deltaTime();
    // With steps of 0.02 s the default time of 0.125 s is passed on the seventh step, at 0.14 s.
    if (timer >= time) {
        putActiveColor();
        timer = 0.0F;
    }
}

void OrganizeObjectImage::putActiveColor() {
    colorGreen = false;
    show(activeColor);
}

void OrganizeObjectImage::putInactiveColor() {
    colorGreen = false;
    show(inactiveColor);
}

// Restarts the time, so repeated calls keep the marker lit. The colour itself appears at the next
// fixed step.
void OrganizeObjectImage::putSelectedColor() {
    timer = 0.0F;
    colorGreen = true;
}

void OrganizeObjectImage::show(engine::Color color) {
    if (img) {
        img->color = color;
    }
}

} // namespace game
