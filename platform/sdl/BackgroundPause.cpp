/*
 * Folds window and app events into three independent flags and passes their combination to
 * GamePause. The game resumes only when the window is focused, not minimised and not in the
 * background, so regaining focus alone may not be enough.
 */
#include "platform/sdl/BackgroundPause.h"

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
            // Other window events, such as a move or resize, leave the pause untouched and report
            // no change.
            return false;
        }
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) {
        background_ = true;
    } else if (event.type == SDL_APP_WILLENTERFOREGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
        background_ = false;
    } else {
        return false;
    }
    return pause_.set(!focused_ || minimised_ || background_, clock, audio);
}

} // namespace platform
