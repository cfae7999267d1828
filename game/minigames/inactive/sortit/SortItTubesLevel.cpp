/*
 * Picks the tube layout for a level: it gathers the layouts whose child count equals the wanted
 * number, draws one of them and leaves only that one active.
 */
#include "game/minigames/inactive/sortit/SortItTubesLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

engine::GameObject* SortItTubesLevel::chooseLayout(int tubes) {
    tubesCount.clear();
    std::vector<std::size_t> fitting;
    for (std::size_t i = 0; i < tubeLayouts.size(); ++i) {
        // An unset layout counts as 0, which keeps tubesCount in step with the indexes of
        // tubeLayouts.
        const int count = tubeLayouts[i] ? tubeLayouts[i]->transform().childCount() : 0;
        tubesCount.push_back(count);
        if (count == tubes) {
            fitting.push_back(i);
        }
    }
    engine::GameObject* chosen = nullptr;
    if (!fitting.empty()) {
        const int drawn = scene().random().range(0, static_cast<int>(fitting.size()));
        chosen = tubeLayouts[fitting[static_cast<std::size_t>(drawn)]].get();
    }
    for (const auto& layout : tubeLayouts) {
        if (layout) {
            // When nothing fits, `chosen` is null and equals no set layout, so all of them are
            // hidden.
            layout->setActive(layout.get() == chosen);
        }
    }
    return chosen;
}

} // namespace game
