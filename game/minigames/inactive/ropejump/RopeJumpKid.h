#pragma once

#include "engine/core/Component.h"

namespace game {

// On a kid's animated model: hears the end-of-jump event of its jump animations.
class RopeJumpKid : public engine::Component {
public:
    RopeJumpKid();

    void jumpFinished();

    bool otherKid = true;
};

} // namespace game
