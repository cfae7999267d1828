#include "game/minigames/commuters/BusMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/commuters/CommutersManager.h"

namespace game {

void BusMaterial::awake() {
    if (rend) {
        own_ = rend->material(); // this bus's own copy, so other buses keep their colour
    }
}

void BusMaterial::update() {
    if (own_ && yellowMat && redMat) {
        own_->lerp(*yellowMat, *redMat, CommutersManager::Instance().deformLerp);
    }
}

} // namespace game
