#pragma once

#include "platform/sdl/DrawableScreen.h"
#include "platform/sdl/PointerRouter.h"

#include <SDL.h>

namespace engine {
class Input;
}

namespace platform {

// Turns SDL's mouse, finger and key events into the engine's input through a PointerRouter, so a mouse
// drag plays exactly like a harness drag. The mouse events SDL makes up from fingers are ignored, so a
// finger counts once; only the left button is the finger.
class SdlInput {
public:
    // True when the event was pointer or touch input.
    bool handle(const SDL_Event& event, const DrawableScreen& drawableScreen, engine::Input& input);
    // Lets go of everything held, e.g. when the window loses the mouse or the game pauses.
    void releaseAll(engine::Input& input) { router_.releaseAll(input); }

    bool mouseHeld() const { return router_.mouseHeld(); }
    int fingersDown() const { return router_.fingersDown(); }

private:
    static bool handleKey(const SDL_Event& event, engine::Input& input);
    bool handleMouse(const SDL_Event& event, const DrawableScreen& drawableScreen, engine::Input& input);
    bool handleFinger(const SDL_Event& event, const DrawableScreen& drawableScreen, engine::Input& input);

    PointerRouter router_;
};

} // namespace platform
