/*
 * Draws one material at random on waking for the renderer's slot materialToChange; without a
 * renderer or materials nothing changes.
 */
#include "game/minigames/railvex/CarMaterial.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void CarMaterial::awake() {
    if (!rend || materials.empty()) {
        return;
    }
    const auto pick = static_cast<std::size_t>(scene().random().range(0, static_cast<int>(materials.size())));
    rend->setSharedMaterial(materialToChange, materials[pick]);
}

} // namespace game
