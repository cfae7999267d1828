#include "game/minigames/inactive/papertoss/PaperTossCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/inactive/papertoss/PaperToss.h"
#include "game/minigames/inactive/papertoss/PaperTossManager.h"

namespace game {

void PaperTossCollider::onTriggerEnter(engine::Collider& other) {
    if (!paperToss || !other.gameObject().compareTag("BasketPaper") || paperToss->dunked) {
        return;
    }
    paperToss->dunked = true;
    PaperTossManager& manager = PaperTossManager::Instance();
    manager.paperDunked();
    if (manager.bucketObj) {
        transform().setParent(&manager.bucketObj->transform(), true);
    }
    HapticFeedback::lightImpact();
}

void PaperTossCollider::onCollisionEnter(const engine::Collision& /*collision*/) {
    if (collisions++ == 0) {
        HapticFeedback::lightImpact();
    }
}

} // namespace game
