/*
 * Gives a mesh its train colours by putting the manager's current materials into the configured
 * slots, with one flag choosing between the wagon pair and the locomotive pair.
 */
#include "game/minigames/traintaxi/TrainTaxiTrainMaterial.h"

#include "engine/render/MeshRenderer.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"

#include <memory>

namespace game {

namespace {
// A slot of noSlot or an unset material leaves the renderer as it was, so a part may take just one
// colour.
void paint(engine::MeshRenderer& renderer, int slot, const std::shared_ptr<engine::Material>& material) {
    if (slot != TrainTaxiTrainMaterial::noSlot && material) {
        renderer.setSharedMaterial(slot, material);
    }
}
} // namespace

void TrainTaxiTrainMaterial::updateMaterial() {
    if (!rend) {
        return;
    }
    const TrainTaxiManager& manager = TrainTaxiManager::Instance();
    paint(*rend, trainMainColorNumber,
          wagon ? manager.currentWagonMainColorMaterial : manager.currentTrainMainColorMaterial);
    paint(*rend, trainSecondColorNumber,
          wagon ? manager.currentWagonSecondMainColorMaterial : manager.currentSecondMainColorMaterial);
}

} // namespace game
