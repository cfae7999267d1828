/*
 * Turns a ball's physics contacts into a hit, a key pickup or a haptic pulse. Triggers are told
 * apart by tag, and the flags dunked and gotKey are set before the manager or the key is told, so
 * entering the same trigger again has no further effect.
 */
#include "game/minigames/inactive/papertoss/PaperTossCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/inactive/papertoss/PaperToss.h"
#include "game/minigames/inactive/papertoss/PaperTossManager.h"
#include "game/rewards/Key.h"

namespace game {

void PaperTossCollider::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("BasketPaper")) {
        enterBasket();
    } else if (other.gameObject().compareTag("Key")) {
        catchKey(other.gameObject());
    }
}

void PaperTossCollider::enterBasket() {
    if (!paperToss || paperToss->dunked) {
        return;
    }
    // Setting dunked also stops the flight timer in PaperToss, which would otherwise go on to
    // report the ball as finished.
    paperToss->dunked = true;
    PaperTossManager& manager = PaperTossManager::Instance();
    manager.paperDunked();
    if (manager.bucketObj) {
        // As a child of the bin, the ball follows it when the bin is moved.
        transform().setParent(&manager.bucketObj->transform(), true);
    }
    HapticFeedback::lightImpact();
}

void PaperTossCollider::catchKey(engine::GameObject& key) {
    auto* pickup = key.getComponent<Key>();
    if (gotKey || pickup == nullptr) {
        return;
    }
    gotKey = true;
    pickup->catchKey();
    HapticFeedback::lightImpact();
}

void PaperTossCollider::onCollisionEnter(const engine::Collision& /*collision*/) {
    // The counter rises on each bump, but only the change from 0 to 1 gives a pulse, so a rolling
    // ball does not keep buzzing.
    if (collisions++ == 0) {
        HapticFeedback::lightImpact();
    }
}

} // namespace game
