/*
 * Multiplies rise, fall and decay, so a sound shorter than attack plus release never reaches full
 * level.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Envelope::at(float t, float length) const {
    const float rise = attack > 0.0F ? std::min(1.0F, t / attack) : 1.0F;
    const float fall = release > 0.0F ? std::clamp((length - t) / release, 0.0F, 1.0F) : 1.0F;
    return rise * fall * std::exp(-decay * t);
}

} // namespace engine
