/*
 * Turns trigger contacts of the player's kid into calls on the manager, chosen by the tag of the
 * touched object.
 */
#include "game/minigames/inactive/catch/CatchKid.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/minigames/inactive/catch/CatchManager.h"
#include "game/minigames/inactive/catch/CatchOtherKid.h"
#include "game/rewards/Key.h"

namespace game {

void CatchKid::onTriggerEnter(engine::Collider& other) {
    CatchManager& manager = CatchManager::Instance();
    engine::GameObject& touched = other.gameObject();
    if (touched.compareTag("KidCatch")) {
        auto* kid = touched.getComponent<CatchOtherKid>();
        // Caught kids trail close behind and can touch the player again, so the flag keeps each
        // from counting twice.
        if (kid != nullptr && !kid->caught) {
            if (kid->hasKey && kid->key) {
                kid->key->catchKey();
            }
            manager.kidCaught(kid->number, touched);
        }
    } else if (touched.compareTag("TeacherCatch") && manager.playing) {
        // levelFailed has no check of its own on the round, so the test of playing belongs here.
        manager.levelFailed();
    } else if (touched.compareTag("Key")) {
        if (auto* key = touched.getComponent<Key>()) {
            key->catchKey();
        }
    }
}

} // namespace game
