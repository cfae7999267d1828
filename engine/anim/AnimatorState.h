#pragma once

#include "engine/anim/AnimationClip.h"

#include <string>

namespace engine {

// A state of an animator controller: the clip it plays, how fast, and whether it loops (taken from
// the clip when the state is added). A state with an empty clip writes nothing.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0F;
    bool loop = false;
};

} // namespace engine
