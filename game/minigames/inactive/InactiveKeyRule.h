#pragma once

#include "engine/core/Ref.h"

namespace engine {
class SettingsStore;
}

namespace game {

class Key;

// Catch and paper toss carry a key in a level whose key was never caught while at most two are held;
// unlike the rotation's mini-games they do not read the remote "keysOn" switch.
class InactiveKeyRule {
public:
    static bool carriesKey(engine::SettingsStore& store, int keysHeld);
    // Shows the carried key, ready to be caught again, or hides it.
    static void showKey(const engine::Ref<Key>& key, bool carried);
};

} // namespace game
