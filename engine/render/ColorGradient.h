#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

// Colour (alpha included) over a time of 0 to 1: straight blends between keys, held before the
// first key and after the last.
class ColorGradient {
public:
    struct Key {
        float time = 0.0F;
        Color color;
    };

    ColorGradient() = default; // white throughout
    ColorGradient(Color from, Color to);
    // Keys are sorted by time and their times clamped to 0..1; an empty list is white with a log line.
    explicit ColorGradient(std::vector<Key> keys);

    Color evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_{{0.0F, Color::white()}};
};

} // namespace engine
