#pragma once

#include "engine/math/Color.h"

namespace engine {

// A sphere that paints the surface inside it: texels whose surface point lies within `radius` of its
// centre move towards `color` (replace towards colour), so repeated strokes bring every channel to
// the brush's value. Within `hardness` × radius a texel takes `opacity`; beyond, that fades to nothing
// at the edge.
struct PaintBrush {
    float radius = 0.1F; // world units
    Color32 color{255, 255, 255, 255};
    float hardness = 1.0F; // 0 to 1
    float opacity = 1.0F;  // 0 to 1
    // Surfaces whose normal is turned further than this (degrees) from facing the hit are left alone,
    // so a brush on the front of a thin board spares its back; 180 paints everything inside.
    float maximumAngle = 180.0F;

    // The share of the way to `color` that a texel at `distance` from the centre moves, 0 to 1.
    float strength(float distance) const;
};

} // namespace engine
