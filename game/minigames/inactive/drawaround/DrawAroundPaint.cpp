/*
 * Switches one part of the paper on when the given stroke is its own and off for any other stroke.
 */
#include "game/minigames/inactive/drawaround/DrawAroundPaint.h"

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void DrawAroundPaint::enableFor(int stroke) {
    const bool current = number == stroke;
    if (shadow) {
        // A guide shape may have several renderers below it, so all of them are switched, inactive
        // children included.
        for (engine::MeshRenderer* renderer :
             gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
            renderer->setEnabled(current);
        }
    } else if (auto* paintable = gameObject().getComponent<engine::PaintableTexture>()) {
        paintable->setEnabled(current);
    }
}

} // namespace game
