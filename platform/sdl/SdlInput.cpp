/*
 * Sorts SDL events into pointer and key input for the engine. handle() picks a handler by event
 * type: mouse and finger positions are converted by the DrawableScreen and go to the shared
 * router_, while letters and digits go straight to the Input. The result tells the caller whether
 * the event was claimed, so that something else can look at the rest.
 */
#include "platform/sdl/SdlInput.h"

#include "engine/input/Input.h"

namespace platform {

bool SdlInput::handle(const SDL_Event& event, const DrawableScreen& drawableScreen, engine::Input& input) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return handleMouse(event, drawableScreen, input);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event, drawableScreen, input);
    case SDL_KEYDOWN:
        return handleKey(event, input);
    default:
        return false;
    }
}

bool SdlInput::handleKey(const SDL_Event& event, engine::Input& input) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool letterOrDigit = (key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9);
    // Auto-repeat is dropped, so a key held down counts as one press.
    if (event.key.repeat != 0 || !letterOrDigit) {
        return false;
    }
    input.pressKey(static_cast<char>(key)); // SDL's letter and digit codes are their ASCII characters
    return true;
}

bool SdlInput::handleMouse(const SDL_Event& event, const DrawableScreen& drawableScreen,
                           engine::Input& input) {
    // Motion and button events keep the device id in different members of the union, so the type
    // decides which one may be read.
    const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                         : event.button.which == SDL_TOUCH_MOUSEID;
    // Claimed though ignored, since the finger event itself carries the touch.
    if (fromTouch) {
        return true;
    }
    if (event.type == SDL_MOUSEMOTION) {
        router_.mouseMove(
            drawableScreen.fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
            input);
        return true;
    }
    // Other buttons are claimed too but do not reach the router.
    if (event.button.button != SDL_BUTTON_LEFT) {
        return true;
    }
    const engine::Vector2 at =
        drawableScreen.fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        router_.mouseDown(at, input);
    } else {
        router_.mouseUp(at, input);
    }
    return true;
}

bool SdlInput::handleFinger(const SDL_Event& event, const DrawableScreen& drawableScreen,
                            engine::Input& input) {
    // SDL gives finger positions as fractions of the window, from 0 to 1, not in window units as
    // for the mouse, hence the separate conversion.
    const engine::Vector2 at = drawableScreen.fromTouch(event.tfinger.x, event.tfinger.y);
    switch (event.type) {
    case SDL_FINGERDOWN:
        router_.fingerDown(event.tfinger.fingerId, at, input);
        break;
    case SDL_FINGERMOTION:
        router_.fingerMotion(event.tfinger.fingerId, at, input);
        break;
    // Only SDL_FINGERUP is left here, as handle() passes on just three finger types.
    default:
        router_.fingerUp(event.tfinger.fingerId, at, input);
        break;
    }
    return true;
}

} // namespace platform
