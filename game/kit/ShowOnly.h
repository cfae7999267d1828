#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace game {

// Shows entry `index` of a mini-game's scenery sets and hides the others; an index outside the list
// shows the first. Returns the index shown (0 for an empty list).
inline int showOnly(const std::vector<engine::Ref<engine::GameObject>>& sets, int index) {
    for (const auto& set : sets) {
        if (set) {
            set->setActive(false);
        }
    }
    const int shown = index >= 0 && index < static_cast<int>(sets.size()) ? index : 0;
    if (!sets.empty() && sets[static_cast<std::size_t>(shown)]) {
        sets[static_cast<std::size_t>(shown)]->setActive(true);
    }
    return shown;
}

} // namespace game
