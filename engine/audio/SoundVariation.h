#pragma once

namespace engine {

// How one play of an effect sounds: its loudness and the random spread around it and its pitch,
// so a sound heard often is never twice quite the same.
struct SoundVariation {
    float volume = 1.0F;
    float volumeSpread = 0.0F; // fraction of the volume, either way
    float pitchSpread = 0.0F;  // semitones, either way
    float pitch = 1.0F;        // rate before the spread
};

} // namespace engine
