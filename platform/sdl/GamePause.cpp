#include "platform/sdl/GamePause.h"

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace platform {

bool GamePause::set(bool pause, engine::Clock& clock, engine::Audio& audio) {
    if (pause == paused_) {
        return false;
    }
    paused_ = pause;
    audio.setPaused(paused_);
    if (paused_) {
        savedTimeScale_ = clock.timeScale();
        clock.setTimeScale(0.0F);
        engine::Log::line("game out of sight: paused");
        return true;
    }
    // The game may have set a time scale of its own meanwhile; only undo our own pause.
    if (clock.timeScale() == 0.0F) {
        clock.setTimeScale(savedTimeScale_);
    }
    engine::Log::line("game back in sight: resumed");
    return true;
}

} // namespace platform
