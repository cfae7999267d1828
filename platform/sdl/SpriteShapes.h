#pragma once

#include <string_view>

namespace platform {

// The shapes behind the sprite names of engine/ui/Sprites.h: a number per name for the interface
// program, and the GLSL that draws them.
class SpriteShapes {
public:
    static constexpr int rectangle = 0;

    // The shape drawn for a sprite name; the plain rectangle, with one log line per name, for an unknown one.
    static int shapeOf(std::string_view sprite);
    // GLSL: vec4 spriteColor(int shape, vec2 p, vec2 size, float cornerRadius) with p in pixels from
    // the centre, y up; straight alpha.
    static const char* glsl();
};

} // namespace platform
