#pragma once

#include <string>

namespace engine {

// One sound the scene started: what tests read instead of listening.
struct PlayedSound {
    std::string name;
    double time = 0.0; // scene time
    float volume = 1.0F;
    float pitch = 1.0F;
    bool music = false;
};

} // namespace engine
