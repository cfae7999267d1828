#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

// One decoded picture, already at the player's texture size, rows bottom first like a Texture.
struct VideoFrame {
    double time = 0.0; // seconds from the start of the video
    std::vector<Color32> pixels;
};

} // namespace engine
