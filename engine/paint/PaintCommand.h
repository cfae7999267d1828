#pragma once

#include "engine/math/Vector3.h"
#include "engine/paint/PaintBrush.h"

namespace engine {

// One stamp of a brush, queued on a paintable texture until the frame's after-update.
struct PaintCommand {
    Vector3 centre;
    Vector3 forward{0.0F, 0.0F, 1.0F}; // where the hit looks, for PaintBrush::maximumAngle
    PaintBrush brush;
    float pressure = 1.0F; // scales the brush's opacity
    int priority = 0;      // stamps of one frame are applied lowest first, so higher ones end on top
    bool preview = false;  // shown for one frame only and never counted
};

} // namespace engine
