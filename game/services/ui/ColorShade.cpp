#include "game/services/ui/ColorShade.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float valueDrop = 0.2F;
} // namespace

engine::Color darkened(engine::Color color) {
    // Lowering the value of HSV scales the colour towards black and keeps hue and saturation: with
    // v = max(r, g, b), each channel becomes c * (v - drop) / v.
    const float value = std::max({color.r, color.g, color.b});
    if (value <= valueDrop) {
        return engine::Color::black();
    }
    const float scale = (value - valueDrop) / value;
    return {color.r * scale, color.g * scale, color.b * scale, 1.0F};
}

} // namespace game
