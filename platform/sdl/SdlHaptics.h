#pragma once

#include "engine/services/HapticPulse.h"

#include <SDL.h>

namespace engine {
class ServiceHost;
}

namespace platform {

// Plays the game's haptic pulses on a rumble-capable game controller or haptic device, when one is
// plugged in. Without one the scene keeps its own answer (a log line per pulse).
class SdlHaptics {
public:
    SdlHaptics();
    ~SdlHaptics();
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // Looks for a device again and tells the scene whether pulses can play.
    void attach(engine::ServiceHost& services);
    // Devices come and go; true when the event was one of those.
    bool handle(const SDL_Event& event, engine::ServiceHost& services);
    bool available() const { return controller_ != nullptr || haptic_ != nullptr; }

    void play(engine::HapticPulse pulse);

    struct Pulse {
        float strength = 0.0F; // 0 to 1
        Uint32 milliseconds = 0;
    };
    static Pulse pulseFor(engine::HapticPulse pulse);

private:
    void close();
    void open();

    bool initialised_ = false;
    SDL_GameController* controller_ = nullptr;
    SDL_Haptic* haptic_ = nullptr;
};

} // namespace platform
