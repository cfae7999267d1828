#pragma once

#include "engine/audio/Envelope.h"

namespace engine {

// A burst of white noise through a one-pole low-pass whose cutoff sweeps over its length: hiss,
// steam, foam, swipes.
struct Noise {
    float at = 0.0F;     // seconds into the clip
    float length = 0.1F; // seconds
    float gain = 1.0F;
    Envelope envelope;
    float fromBrightness = 0.5F; // 0 dull .. 1 raw white noise
    float toBrightness = 0.5F;
};

} // namespace engine
