#include "platform/sdl/BackgroundPause.h"

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace platform {

bool BackgroundPause::handle(const SDL_Event& event, engine::Clock& clock, engine::Audio& audio) {
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        default:
            return false;
        }
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) {
        background_ = true;
    } else if (event.type == SDL_APP_WILLENTERFOREGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
        background_ = false;
    } else {
        return false;
    }
    const bool was = paused_;
    update(clock, audio);
    return was != paused_;
}

void BackgroundPause::update(engine::Clock& clock, engine::Audio& audio) {
    const bool shouldPause = !focused_ || minimised_ || background_;
    if (shouldPause == paused_) {
        return;
    }
    paused_ = shouldPause;
    audio.setPaused(paused_);
    if (paused_) {
        savedTimeScale_ = clock.timeScale();
        clock.setTimeScale(0.0F);
        engine::Log::line("window in the background: game paused");
        return;
    }
    // The game may have set a time scale of its own meanwhile; only undo our own pause.
    if (clock.timeScale() == 0.0F) {
        clock.setTimeScale(savedTimeScale_);
    }
    engine::Log::line("window back: game resumed");
}

} // namespace platform
