#pragma once

#include <SDL.h>

namespace engine {
class Audio;
class Clock;
} // namespace engine

namespace platform {

// Stops game time and its sound while the window is out of the player's sight or hands (focus lost,
// minimised, the app sent to the background) and starts it again when it comes back.
class BackgroundPause {
public:
    // True when the event changed whether the game is paused.
    bool handle(const SDL_Event& event, engine::Clock& clock, engine::Audio& audio);
    bool paused() const { return paused_; }

private:
    void update(engine::Clock& clock, engine::Audio& audio);

    bool focused_ = true;
    bool minimised_ = false;
    bool background_ = false;
    bool paused_ = false;
    float savedTimeScale_ = 1.0F;
};

} // namespace platform
