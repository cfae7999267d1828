#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// An outline: the renderer draws the graphic on the same object eight times more behind it, moved
// this far to every side and corner, in this colour (times the graphic's transparency). Light type
// stays readable over any background.
class Outline : public Component {
public:
    Color effectColor{0.0F, 0.0F, 0.0F, 0.6F};
    // Canvas units.
    float effectDistance = 3.0F;
};

} // namespace engine
