#include "game/minigames/inactive/papertoss/PaperTossBucket.h"

#include "engine/core/GameObject.h"

namespace game {

void PaperTossBucket::showModel(int model) {
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        if (buckets[i]) {
            buckets[i]->setActive(static_cast<int>(i) == model);
        }
    }
}

} // namespace game
