/*
 * Maps sprite names to shape numbers and supplies the GLSL that paints the shape for such a
 * number. The name array and the switch in spriteColor are two halves of one table: the index that
 * shapeOf finds is handed to the shader and picks the case with the same number. A new shape
 * therefore needs a name in the array, a larger array size and a case whose number equals the
 * name's index. The GLSL has no main and reads no uniforms, so a program must paste it in ahead of
 * its own main and pass everything as arguments.
 */
#include "platform/sdl/SpriteShapes.h"

#include "engine/log/Log.h"
#include "engine/ui/Sprites.h"

#include <array>
#include <set>
#include <string>

namespace platform {

namespace {

// In the order of the shape numbers the GLSL below switches on.
constexpr std::array<const char*, 19> names{
    engine::sprites::rectangle, engine::sprites::rounded, engine::sprites::pill,  engine::sprites::circle,
    engine::sprites::ring,      engine::sprites::shadow,  engine::sprites::glow,  engine::sprites::gradient,
    engine::sprites::cross,     engine::sprites::check,   engine::sprites::play,  engine::sprites::arrow,
    engine::sprites::gear,      engine::sprites::coin,    engine::sprites::heart, engine::sprites::key,
    engine::sprites::star,      engine::sprites::lock,    engine::sprites::chest,
};

// Distances are negative inside a shape. cover() expects them in pixels and blends over one pixel:
// -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. Icons are laid out in q, where half the short side is
// 1, so their distances are multiplied by s before cover(); on a 64 by 64 sprite s is 32 and a
// distance of 0.01 becomes 0.32 pixels, a coverage of 0.18. Leaving out s would blur the edge
// across the icon. The max() guards in spriteColor keep a sprite of zero size from dividing by
// zero.
constexpr const char* source = R"(
float cover(float d) { return clamp(0.5 - d, 0.0, 1.0); }
vec3 paint(vec3 under, vec3 color, float d) { return mix(under, color, cover(d)); }
vec3 hex(int c) { return vec3(float((c >> 16) & 255), float((c >> 8) & 255), float(c & 255)) / 255.0; }
vec2 turn(vec2 p, float radians) {
    float c = cos(radians);
    float s = sin(radians);
    return vec2(c * p.x - s * p.y, s * p.x + c * p.y);
}

float sdBox(vec2 p, vec2 b) {
    vec2 q = abs(p) - b;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
}
float sdRoundBox(vec2 p, vec2 b, float r) { return sdBox(p, b - vec2(r)) - r; }
float sdSegment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a;
    vec2 ba = b - a;
    return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}
float edgeDistance(vec2 p, vec2 a, vec2 b, float orientation) {
    vec2 e = normalize(b - a);
    return dot(p - a, vec2(e.y, -e.x) * orientation);
}
// The farthest of the three edge lines: exact near the edges, which is all the smoothing needs.
float sdTriangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    float o = sign((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    return max(max(edgeDistance(p, a, b, o), edgeDistance(p, b, c, o)), edgeDistance(p, c, a, o));
}
// Five points, one straight up.
float sdStar(vec2 p, float outer, float inner) {
    const float sector = 1.2566371;
    float a = abs(mod(atan(p.x, p.y) + sector * 0.5, sector) - sector * 0.5);
    vec2 q = length(p) * vec2(sin(a), cos(a));
    vec2 tip = vec2(0.0, outer);
    vec2 e = inner * vec2(sin(sector * 0.5), cos(sector * 0.5)) - tip;
    vec2 w = q - tip;
    float d = length(w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0));
    return (e.x * w.y - e.y * w.x) < 0.0 ? -d : d;
}
// A square on its corner with a round lobe on each upper edge.
float sdHeart(vec2 p) {
    float square = sdBox(turn(p - vec2(0.0, -0.15), 0.7853982), vec2(0.53));
    float lobes = min(length(p - vec2(-0.375, 0.225)), length(p - vec2(0.375, 0.225))) - 0.53;
    return min(square, lobes);
}
float sdKey(vec2 q) {
    vec2 k = turn(q, 0.7853982) * 0.85;
    float bow = length(k - vec2(-0.52, 0.0)) - 0.36;
    float hole = length(k - vec2(-0.52, 0.0)) - 0.15;
    float shaft = sdBox(k - vec2(0.2, 0.0), vec2(0.5, 0.085));
    float teeth = min(sdBox(k - vec2(0.48, -0.16), vec2(0.06, 0.12)), sdBox(k - vec2(0.66, -0.13), vec2(0.05, 0.09)));
    return max(min(min(bow, shaft), teeth), -hole) / 0.85;
}
float sdGear(vec2 q) {
    const float sector = 0.7853982;
    float r = length(q);
    float a = mod(atan(q.y, q.x) + sector * 0.5, sector) - sector * 0.5;
    float tooth = sdRoundBox(r * vec2(cos(a), sin(a)) - vec2(0.8, 0.0), vec2(0.2, 0.15), 0.05);
    return max(min(r - 0.72, tooth), 0.3 - r);
}

// An icon's fill with a darker band along its edge; `s` turns icon units into pixels.
vec4 outlined(float d, float band, vec3 edge, vec3 fill, float s) {
    return vec4(paint(edge, fill, (d + band) * s), cover(d * s));
}

vec4 coinIcon(vec2 q, float s) {
    float r = length(q);
    vec3 face = mix(hex(0xFFD54A), hex(0xFFE78F), clamp(dot(q, vec2(-0.45, 0.55)), 0.0, 1.0));
    vec3 rgb = paint(hex(0xC7850E), hex(0xF5B82E), (r - 0.92) * s);
    rgb = paint(rgb, face, (r - 0.76) * s);
    rgb = paint(rgb, hex(0xF0AA22), sdStar(q, 0.5, 0.23) * s);
    return vec4(rgb, cover((r - 1.0) * s));
}

vec4 heartIcon(vec2 q, float s) {
    vec4 c = outlined(sdHeart(q), 0.08, hex(0xD92E45), hex(0xFF5468), s);
    c.rgb = paint(c.rgb, hex(0xFF9AA6), (length((q - vec2(-0.42, 0.3)) * vec2(1.0, 1.5)) - 0.13) * s);
    return c;
}

vec4 lockIcon(vec2 q, float s) {
    float arc = max(abs(length(q - vec2(0.0, 0.22)) - 0.36) - 0.1, 0.22 - q.y);
    float legs = sdBox(vec2(abs(q.x) - 0.36, q.y - 0.1), vec2(0.1, 0.13));
    float shackle = min(arc, legs);
    float body = sdRoundBox(q - vec2(0.0, -0.28), vec2(0.62, 0.5), 0.14);
    float keyhole = min(length(q - vec2(0.0, -0.2)) - 0.12, sdBox(q - vec2(0.0, -0.38), vec2(0.045, 0.14)));
    vec3 rgb = paint(hex(0x7D8794), hex(0xC2CAD4), (shackle + 0.06) * s);
    rgb = paint(rgb, hex(0x5F6A78), body * s);
    rgb = paint(rgb, hex(0x98A3B2), (body + 0.07) * s);
    rgb = paint(rgb, hex(0x3E4652), keyhole * s);
    return vec4(rgb, cover(min(body, shackle) * s));
}

vec4 chestIcon(vec2 q, float s) {
    float body = sdRoundBox(q - vec2(0.0, -0.32), vec2(0.88, 0.42), 0.08);
    float lid = sdRoundBox(q - vec2(0.0, 0.28), vec2(0.88, 0.26), 0.22);
    float whole = min(body, lid);
    float inside = whole + 0.06;
    vec3 rgb = paint(hex(0x6B3A1A), q.y > 0.04 ? hex(0xC97B3C) : hex(0xB5682F), inside * s);
    rgb = paint(rgb, hex(0xF3B52F), max(sdBox(vec2(abs(q.x) - 0.56, q.y + 0.02), vec2(0.09, 0.62)), inside) * s);
    rgb = paint(rgb, hex(0x7A431F), max(abs(q.y - 0.04) - 0.03, inside) * s);
    rgb = paint(rgb, hex(0xE09A1A), sdRoundBox(q - vec2(0.0, 0.02), vec2(0.15, 0.18), 0.04) * s);
    rgb = paint(rgb, hex(0xF7C84A), sdRoundBox(q - vec2(0.0, 0.02), vec2(0.11, 0.14), 0.03) * s);
    rgb = paint(rgb, hex(0x5A3210), (length(q - vec2(0.0, 0.05)) - 0.045) * s);
    return vec4(rgb, cover(whole * s));
}

vec4 spriteColor(int shape, vec2 p, vec2 size, float radius) {
    vec2 halfSize = size * 0.5;
    float s = min(halfSize.x, halfSize.y);
    vec2 q = p / max(s, 0.0001);
    vec2 e = p / max(halfSize, vec2(0.0001));
    switch (shape) {
    case 1: return vec4(1.0, 1.0, 1.0, cover(sdRoundBox(p, halfSize, radius)));
    case 2: return vec4(1.0, 1.0, 1.0, cover(sdRoundBox(p, halfSize, s)));
    case 3: return vec4(1.0, 1.0, 1.0, cover((length(e) - 1.0) * s));
    case 4: return vec4(1.0, 1.0, 1.0, cover((abs(length(e) - 0.875) - 0.125) * s));
    case 5: {
        float blur = s * 0.4;
        float d = sdRoundBox(p, max(halfSize - vec2(blur), vec2(0.0)), radius);
        return vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(-blur, blur, d));
    }
    case 6: return vec4(1.0, 1.0, 1.0, pow(clamp(1.0 - length(e), 0.0, 1.0), 1.6));
    case 7: return vec4(vec3(mix(0.75, 1.0, e.y * 0.5 + 0.5)), 1.0);
    case 8: {
        float d = min(sdSegment(q, vec2(-0.6, -0.6), vec2(0.6, 0.6)), sdSegment(q, vec2(-0.6, 0.6), vec2(0.6, -0.6)));
        return vec4(1.0, 1.0, 1.0, cover((d - 0.16) * s));
    }
    case 9: {
        float d = min(sdSegment(q, vec2(-0.62, 0.02), vec2(-0.2, -0.42)), sdSegment(q, vec2(-0.2, -0.42), vec2(0.66, 0.5)));
        return vec4(1.0, 1.0, 1.0, cover((d - 0.15) * s));
    }
    case 10: return vec4(1.0, 1.0, 1.0, cover((sdTriangle(q, vec2(-0.5, 0.65), vec2(-0.5, -0.65), vec2(0.7, 0.0)) - 0.06) * s));
    case 11: {
        float d = min(sdBox(q - vec2(-0.3, 0.0), vec2(0.45, 0.15)), sdTriangle(q, vec2(0.05, 0.55), vec2(0.05, -0.55), vec2(0.8, 0.0)));
        return vec4(1.0, 1.0, 1.0, cover(d * s));
    }
    case 12: return vec4(1.0, 1.0, 1.0, cover(sdGear(q) * s));
    case 13: return coinIcon(q, s);
    case 14: return heartIcon(q, s);
    case 15: return outlined(sdKey(q), 0.07, hex(0xD9960A), hex(0xFFC82E), s);
    case 16: return outlined(sdStar(q, 1.0, 0.45), 0.09, hex(0xE89B00), hex(0xFFD23F), s);
    case 17: return lockIcon(q, s);
    case 18: return chestIcon(q, s);
    default: return vec4(1.0);
    }
}
)";

} // namespace

// The result is the index of the first name equal to the sprite, found by a linear search, so
// moving an entry in the array changes what the shader draws. The rectangle must stay at index 0,
// because the fallback below returns the constant 0 and the interface shader takes 0 as a plain
// fill without calling spriteColor. The fourth entry, the circle, gives 3 and reaches case 3.
int SpriteShapes::shapeOf(std::string_view sprite) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The string_view on the left makes this a comparison of characters, not of pointers, so
        // names built at run time match too.
        if (sprite == names[i]) {
            return static_cast<int>(i);
        }
    }
    static std::set<std::string, std::less<>> reported; // drawing happens on the main thread only
    // insert() tells through its second value whether the name was new. Images ask for their shape
    // each time they are drawn, so without this test one unknown name would fill the log frame
    // after frame. The set lasts until the program ends, and a name once reported stays silent
    // from then on.
    if (reported.insert(std::string(sprite)).second) {
        engine::Log::line("image sprite '" + std::string(sprite) +
                          "' is not a known shape; drawing a rectangle");
    }
    return rectangle;
}

// The pointer leads to a string literal, so it stays valid for the whole run and the caller must
// not free it. The functions in it are defined before their first use, as GLSL demands, and a new
// helper has to keep to that order.
const char* SpriteShapes::glsl() {
    return source;
}

} // namespace platform
