/*
 * Shows the bin model at the given index and hides the others; an index outside the list hides
 * them all. carryKey records hasKey and passes it on for the key's display.
 */
#include "game/minigames/inactive/papertoss/PaperTossBucket.h"

#include "engine/core/GameObject.h"
#include "game/minigames/inactive/InactiveKeyRule.h"

namespace game {

void PaperTossBucket::showModel(int model) {
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        if (buckets[i]) {
            buckets[i]->setActive(static_cast<int>(i) == model);
        }
    }
}

void PaperTossBucket::carryKey(bool carries) {
    hasKey = carries;
    InactiveKeyRule::showKey(key, carries);
}

} // namespace game
