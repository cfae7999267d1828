#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class SettingsStore;
} // namespace engine

namespace game {

// A key placed in a mini-game level; the mini-game calls catchKey when the player reaches it.
class Key : public engine::Component {
public:
    // A level shows its key only while its level number's key was never caught, keys are on and fewer
    // than three are held.
    static bool shownThisLevel(engine::SettingsStore& store, int keysHeld);

    void catchKey();
    // The level is prepared: the key is back and can be caught again.
    void startAgain();

    engine::Ref<engine::GameObject> keyObj;
    std::vector<engine::Ref<engine::ParticleSystem>> keyExplosion;
    bool caught = false;
};

} // namespace game
