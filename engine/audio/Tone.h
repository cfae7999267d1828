#pragma once

#include "engine/audio/Envelope.h"

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw };

// An oscillator note: a glide from one pitch to another over its length, with an optional wobble.
struct Tone {
    float at = 0.0F;     // seconds into the clip
    float length = 0.1F; // seconds
    Wave wave = Wave::Sine;
    float fromHz = 440.0F;
    float toHz = 440.0F;
    float gain = 1.0F;
    Envelope envelope;
    float vibratoHz = 0.0F;
    float vibratoDepth = 0.0F; // fraction of the pitch
};

} // namespace engine
