#pragma once

#include "engine/core/Component.h"

namespace game {

// On the rope: hears the events placed in its swing and passes them to the manager.
class RopeJumpRope : public engine::Component {
public:
    RopeJumpRope();

    void ropeSafe();
    void ropeNotSafe();
    void checkFall();
    void beforeJumpTrigger();
};

} // namespace game
