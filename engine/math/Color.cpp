/*
 * Converts colours between float and byte channels and blends byte colours. Floats are clamped
 * before they become bytes, so out-of-range input saturates.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(Mathf::clamp01(v) * 255.0F + 0.5F);
}
// The fraction is dropped, so 0 to 255 at 0.5 gives 127. Expects t already clamped, as lerp does.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(static_cast<float>(a) +
                                     (static_cast<float>(b) - static_cast<float>(a)) * t);
}
} // namespace

Color32 Color32::fromColor(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

Color Color32::toColor() const {
    return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F,
            static_cast<float>(a) / 255.0F};
}

Color32 Color32::lerp(Color32 a, Color32 b, float t) {
    t = Mathf::clamp01(t);
    return {lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t), lerpByte(a.a, b.a, t)};
}

} // namespace engine
