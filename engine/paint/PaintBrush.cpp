/*
 * Computes how strongly a brush acts at a distance: full opacity in the solid core, then a linear
 * fade to the edge.
 */
#include "engine/paint/PaintBrush.h"

#include "engine/math/Mathf.h"

namespace engine {

float PaintBrush::strength(float distance) const {
    if (!(radius > 0.0F) || distance > radius) {
        return 0.0F;
    }
    const float solid = Mathf::clamp01(hardness) * radius;
    // With radius 2 and hardness 0.5, distance 1.5 gives 0.5 / 1 = 0.5. At hardness 1 the core
    // fills the radius, so the zero divisor is never used.
    const float falloff = distance <= solid ? 1.0F : (radius - distance) / (radius - solid);
    return Mathf::clamp01(opacity) * falloff;
}

} // namespace engine
