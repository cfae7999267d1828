#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

// A background's tube holder: its layouts of tubes, one of which a level shows.
class SortItTubesLevel : public engine::Component {
public:
    // Counts each layout's tubes, shows one layout of `tubes` tubes drawn at random and hides the
    // others; null when no layout has that many.
    engine::GameObject* chooseLayout(int tubes);

    std::vector<engine::Ref<engine::GameObject>> tubeLayouts;
    std::vector<int> tubesCount;
};

} // namespace game
