/*
 * Decides from the saved settings whether the current level still carries a key, a missing entry
 * counting as not caught, and shows or hides that key. An unset key is ignored; a shown one is
 * activated before its restart.
 */
#include "game/minigames/inactive/InactiveKeyRule.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"

namespace game {

bool InactiveKeyRule::carriesKey(engine::SettingsStore& store, int keysHeld) {
    const int level = store.GetInt("currentLevel", 0);
    return store.GetInt(KeyManager::keyCaughtKey(level), 0) == 0 && keysHeld < KeyManager::maxKeys;
}

void InactiveKeyRule::showKey(const engine::Ref<Key>& key, bool carried) {
    if (!key) {
        return;
    }
    key->gameObject().setActive(carried);
    if (carried) {
        key->startAgain();
    }
}

} // namespace game
