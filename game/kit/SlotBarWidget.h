#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// A row of round slots at the top of a playing screen that fills as a round goes: each slot holds a
// hidden icon that is shown and pops (trigger "anim") when its step is done.
struct SlotBarWidget {
    engine::Ref<engine::GameObject> bar;
    std::vector<engine::Ref<engine::GameObject>> slots; // the icons, hidden at first

    static SlotBarWidget build(engine::Transform& parent, const char* name, int count, const char* sprite);
    // Shows the icon of step `index` (from 0) with its pop; nothing when the bar has no such slot.
    static void fill(const std::vector<engine::Ref<engine::GameObject>>& slots, int index);
    static void clear(const std::vector<engine::Ref<engine::GameObject>>& slots);
};

} // namespace game
