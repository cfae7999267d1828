/*
 * Two colour value types, one with float channels for arithmetic and one with byte channels for
 * compact storage, with conversions between them declared on the byte type. Both start as opaque
 * white. Float channels are stored as given, so values outside 0..1 survive until the conversion
 * to bytes.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color32;

// Linear float colour with alpha, components 0..1.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0F)
        : r(red), g(green), b(blue), a(alpha) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB, the way designers write colours.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0F) {
        // 0xFF8000 gives 255, 128 and 0, so about (1, 0.502, 0); bits above the lowest 24 are
        // ignored.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0F, static_cast<float>(rgb & 0xFF) / 255.0F,
                alpha};
    }

    static constexpr Color lerp(Color a, Color b, float t) {
        // Only t is clamped, so the result stays between the two colours, whatever their range.
        t = t < 0.0F ? 0.0F : (t > 1.0F ? 1.0F : t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares floats exactly, so computed colours that differ by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;
};

// 8-bit-per-channel colour.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static Color32 fromColor(Color c);
    Color toColor() const;
    static Color32 lerp(Color32 a, Color32 b, float t);
    constexpr bool operator==(const Color32&) const = default;
};

} // namespace engine
