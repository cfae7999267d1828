#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace game {

// A row of hearts at the top of a playing screen: grey slots with a red heart each; a lost heart goes
// and its slot pops on the trigger "anim".
struct HeartsWidget {
    engine::Ref<engine::GameObject> widget;
    std::vector<engine::Ref<engine::GameObject>> hearts;
    std::vector<engine::Ref<engine::Animator>> animators;

    static HeartsWidget build(engine::Transform& part, const char* name, int count);
};

} // namespace game
