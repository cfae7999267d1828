#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Noise.h"
#include "engine/audio/Tone.h"

#include <cstdint>

namespace engine {

// Synthesises a clip from oscillator notes and noise bursts added together; the game makes its
// sounds this way at start-up instead of shipping files.
class ClipBuilder {
public:
    explicit ClipBuilder(float seconds, std::uint32_t noiseSeed = 1);

    ClipBuilder& add(const Tone& tone);
    ClipBuilder& add(const Noise& noise);
    // Scales the loudest sample to `peak`; a loop keeps its seam (the notes must fit inside it).
    AudioClip build(float peak = 0.8F, bool looping = false);

private:
    std::size_t first(float at) const;
    float nextNoise();

    std::vector<float> samples_;
    std::uint32_t noiseState_;
};

} // namespace engine
