#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A drop shadow: the renderer draws the graphic on the same object once more behind it, offset and
// in this colour (times the graphic's transparency).
class Shadow : public Component {
public:
    Color effectColor{0.0F, 0.0F, 0.0F, 0.5F};
    // Canvas units, y up.
    Vector2 effectDistance{4.0F, -4.0F};
};

} // namespace engine
