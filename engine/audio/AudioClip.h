#pragma once

#include <vector>

namespace engine {

// A mono sound at the mixer's rate, samples in [-1, 1].
struct AudioClip {
    static constexpr int sampleRate = 44100;

    std::vector<float> samples;
    bool looping = false; // a music loop: the mixer wraps it around

    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

} // namespace engine
