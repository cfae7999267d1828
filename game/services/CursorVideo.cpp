/*
 * Drives a drawn pointer and a highlight from the scene's input each frame. start hands the
 * highlight to the canvas, prepares its tween under a tag and hides both; after that a press shows
 * them and restarts the tween, and a release hides them again.
 */
#include "game/services/CursorVideo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fx/Tween.h"
#include "engine/fx/TweenHandle.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

void CursorVideo::start() {
    if (highlightTransform && canvas) {
        highlightTransform->transform().setParent(&canvas->transform(), false);
    }
    if (highlightTransform) {
        // Kept after it ends, so each press can replay it from the start.
        engine::Tween::scale(*highlightTransform, {highlightScale, highlightScale, highlightScale},
                             highlightSeconds)
            .setTag(highlightTweenTag)
            .setAutoKill(false);
    }
    show(false);
}

void CursorVideo::update() {
    const engine::Input& input = scene().input();
    const engine::Vector2 at = input.pointerPosition();
    // Interface world positions are screen pixels.
    if (cursorImage) {
        cursorImage->transform().setPosition({at.x, at.y, 0.0F});
    }
    if (input.pointerWentDown()) {
        if (highlightTransform) {
            highlightTransform->transform().setPosition({at.x, at.y, 0.0F});
            // The last pulse can leave the scale as high as 1.6, so it goes back to 1 before the
            // next.
            highlightTransform->transform().setLocalScale({1.0F, 1.0F, 1.0F});
        }
        show(true);
        engine::Tween::restart(highlightTweenTag);
    } else if (input.pointerReleased()) {
        show(false);
    }
}

void CursorVideo::show(bool pressed) {
    if (cursorImage) {
        cursorImage->sprite = pressed ? pressedCursorSprite : defaultCursorSprite;
        // The image is active only while pressed, so the default sprite is assigned just as it
        // disappears.
        cursorImage->gameObject().setActive(pressed);
    }
    if (highlightTransform) {
        highlightTransform->setActive(pressed);
    }
}

} // namespace game
