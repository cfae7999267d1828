#pragma once

namespace engine {

// The loudness shape of one synthesised sound: a linear rise, an exponential decay while it holds
// and a linear release into its end, so no sound starts or stops with a click.
struct Envelope {
    float attack = 0.005F; // seconds
    float decay = 0.0F;    // per second; 0 holds the level
    float release = 0.01F; // seconds before the end

    // The gain `t` seconds into a sound of `length` seconds.
    float at(float t, float length) const;
};

} // namespace engine
