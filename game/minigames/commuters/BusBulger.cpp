/*
 * Sets the bulge factor every frame from the manager's deformLerp, running from startBulge at 0 to
 * finalBulge at 1.
 */
#include "game/minigames/commuters/BusBulger.h"

#include "engine/deform/BulgeDeformer.h"
#include "engine/math/Mathf.h"
#include "game/minigames/commuters/CommutersManager.h"

namespace game {

void BusBulger::update() {
    if (bulgeModifier) {
        bulgeModifier->setFactor(
            engine::Mathf::lerp(startBulge, finalBulge, CommutersManager::Instance().deformLerp));
    }
}

} // namespace game
