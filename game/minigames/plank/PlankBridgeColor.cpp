/*
 * Paints the bridge slot of a set's deck renderers with the manager's material for a level, and
 * leaves them as they are while the manager has none.
 */
#include "game/minigames/plank/PlankBridgeColor.h"

#include "engine/render/MeshRenderer.h"
#include "game/minigames/plank/PlankManager.h"

namespace game::plank {

void PlankBridgeColor::updateBridgeColor(int level) {
    const auto& materials = PlankManager::Instance().bridgeMaterials;
    if (materials.empty()) {
        return;
    }
    // A level outside the list falls back to the first material.
    const bool known = level >= 0 && level < static_cast<int>(materials.size());
    const auto& material = materials[known ? static_cast<std::size_t>(level) : 0U];
    for (const auto& renderer : meshRenderers) {
        if (renderer) {
            renderer->setSharedMaterial(bridgeSlot, material);
        }
    }
}

} // namespace game::plank
