#pragma once

#include "engine/math/Color.h"

namespace game {

// The kit's shadow colour: the value (HSV) lowered by 0.2, fully opaque.
engine::Color darkened(engine::Color color);

} // namespace game
