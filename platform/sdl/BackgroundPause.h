#pragma once

#include "platform/sdl/GamePause.h"

#include <SDL.h>

namespace engine {
class Audio;
class Clock;
} // namespace engine

namespace platform {

// Pauses the game (GamePause) while the window is out of the player's sight or hands (focus lost,
// minimised, the app sent to the background) and resumes it when it comes back.
class BackgroundPause {
public:
    // True when the event changed whether the game is paused.
    bool handle(const SDL_Event& event, engine::Clock& clock, engine::Audio& audio);
    bool paused() const { return pause_.paused(); }

private:
    bool focused_ = true;
    bool minimised_ = false;
    bool background_ = false;
    GamePause pause_;
};

} // namespace platform
