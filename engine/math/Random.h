#pragma once

#include <cstdint>

namespace engine {

// Seedable random source, one per scene, so a headless run repeats for the same seed.
// The generator (xoshiro128**) and the conversions are our own, so results do not depend on the
// standard library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }

    void setSeed(std::uint64_t seed);
    // Integer in [min, max); min when the range is empty.
    int range(int min, int max);
    // Float in [min, max], both ends included.
    float range(float min, float max);
    // Float in [0, 1], both ends included.
    float value();
    std::uint32_t next();

private:
    std::uint32_t state_[4]{};
};

} // namespace engine
