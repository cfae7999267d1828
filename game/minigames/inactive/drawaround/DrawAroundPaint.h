#pragma once

#include "engine/core/Component.h"

namespace game {

// One part of the paper that belongs to a stroke: a guide shape shown while its stroke is drawn, or
// a paintable surface that takes paint only then.
class DrawAroundPaint : public engine::Component {
public:
    void enableFor(int stroke);

    int number = 0;
    bool shadow = false;
};

} // namespace game
