/*
 * Copies the manager's current arrow material to the renderer's first slot, and leaves the
 * renderer unchanged while either is unset.
 */
#include "game/minigames/traintaxi/ArrowMaterial.h"

#include "engine/render/MeshRenderer.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"

namespace game {

void ArrowMaterial::updateMaterial() {
    const auto& material = TrainTaxiManager::Instance().currentArrowMaterial;
    if (rend && material) {
        rend->setSharedMaterial(0, material);
    }
}

} // namespace game
