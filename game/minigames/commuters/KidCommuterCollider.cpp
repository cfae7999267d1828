/*
 * Forwards a child's contact with a collider tagged BusDoor to its CommuterKid, ignoring other
 * tags and an unset commuterKid.
 */
#include "game/minigames/commuters/KidCommuterCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/minigames/commuters/CommuterKid.h"

namespace game {

void KidCommuterCollider::onTriggerEnter(engine::Collider& other) {
    if (commuterKid && other.gameObject().compareTag("BusDoor")) {
        commuterKid->triggerBusDoor();
    }
}

} // namespace game
