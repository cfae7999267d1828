/*
 * Catching a key adds it to KeyManager's count, marks the level's key as caught in the settings
 * store and swaps the model for its effects. The stored mark feeds shownThisLevel, while the
 * caught flag guards a single run of the level.
 */
#include "game/rewards/Key.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/SettingsStore.h"
#include "game/common/Sounds.h"
#include "game/rewards/KeyManager.h"

#include <string>

namespace game {

bool Key::shownThisLevel(engine::SettingsStore& store, int keysHeld) {
    const int level = store.GetInt("currentLevel", 0);
    return store.GetInt(KeyManager::keyCaughtKey(level), 0) == 0 && store.GetInt("keysOn", 1) == 1 &&
           keysHeld < KeyManager::maxKeys;
}

void Key::catchKey() {
    // Repeated contact with the same key must not count it twice.
    if (caught) {
        return;
    }
    KeyManager::Instance().keyCaught();
    Sounds::play(Sound::Key);
    engine::SettingsStore& store = scene().store();
    store.SetInt(KeyManager::keyCaughtKey(store.GetInt("currentLevel", 0)), 1);
    if (keyObj) {
        keyObj->setActive(false);
    }
    for (const auto& effect : keyExplosion) {
        if (effect) {
            effect->play();
        }
    }
    caught = true;
}

void Key::startAgain() {
    if (keyObj) {
        keyObj->setActive(true);
    }
    // The stored mark stays, so shownThisLevel still returns false for a level whose key was
    // caught.
    caught = false;
}

} // namespace game
