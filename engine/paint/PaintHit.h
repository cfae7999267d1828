#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A point submitted to a hit component: where the brush is and how it is held.
struct PaintHit {
    bool preview = false; // shown for one frame only, never counted, never part of a stroke
    int priority = 0;     // see PaintCommand::priority
    float pressure = 1.0F;
    Vector3 position;
    Quaternion rotation; // the brush looks along rotation × forward
};

} // namespace engine
