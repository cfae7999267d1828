/*
 * Puts the manager's current modern line material in the renderer's first slot; a missing renderer
 * or material changes nothing.
 */
#include "game/minigames/traintaxi/ModernLineMaterial.h"

#include "engine/render/MeshRenderer.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"

namespace game {

void ModernLineMaterial::updateMaterial() {
    const auto& material = TrainTaxiManager::Instance().currentModernMaterial;
    if (rend && material) {
        rend->setSharedMaterial(0, material);
    }
}

} // namespace game
