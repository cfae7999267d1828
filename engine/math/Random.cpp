/*
 * Expands a 64-bit seed into four 32-bit state words and steps them with shifts, xors and a
 * rotation. Both range() overloads and value() take their bits from next(), so a draw advances the
 * state by one step. An empty integer range returns early and leaves the state alone. Results
 * therefore depend on the seed and on the order and number of draws before them.
 */
#include "engine/math/Random.h"

namespace engine {

namespace {
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
constexpr std::uint32_t rotl(std::uint32_t v, int k) {
    return (v << k) | (v >> (32 - k));
}
} // namespace

// splitMix advances its argument, here the by-value copy of the seed, so the second call yields
// different bits from the first.
void Random::setSeed(std::uint64_t seed) {
    const std::uint64_t a = splitMix(seed);
    const std::uint64_t b = splitMix(seed);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::next() {
    const std::uint32_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 11);
    return result;
}

int Random::range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened before subtracting, since max - min can overflow an int. For range(10, 20) a draw of
    // 2^31 gives (2^31 * 10) >> 32 = 5, so the result is 15; max itself is never reached.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift keeps the draw uniform enough for game use without a modulo bias of note.
    const std::uint64_t pick = (static_cast<std::uint64_t>(next()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(pick));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
    return static_cast<float>(next() >> 8) / static_cast<float>((1U << 24) - 1U);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

} // namespace engine
