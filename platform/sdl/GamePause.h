#pragma once

namespace engine {
class Audio;
class Clock;
} // namespace engine

namespace platform {

// Stops game time and its sound while the game is out of the player's sight, and starts them again
// when it comes back; every platform decides when (BackgroundPause, the web page's visibility).
class GamePause {
public:
    // True when the game went from running to paused or back.
    bool set(bool pause, engine::Clock& clock, engine::Audio& audio);
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
    float savedTimeScale_ = 1.0F;
};

} // namespace platform
