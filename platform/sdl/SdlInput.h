#pragma once

#include "platform/sdl/DrawableScreen.h"

#include <SDL.h>
#include <optional>
#include <vector>

namespace engine {
class Input;
}

namespace platform {

// Turns SDL's mouse and finger events into the engine's pointer and touch calls, the same calls a test
// harness makes, so a mouse drag plays exactly like a harness drag.
//
// The mouse is a finger: its left button presses the primary pointer and touch 0. Touch-screen fingers
// join the touch list under the lowest free id; the first finger down while the pointer is free also
// drives the primary pointer. The mouse events SDL makes up from fingers are ignored, so a finger
// counts once.
class SdlInput {
public:
    // True when the event was pointer or touch input.
    bool handle(const SDL_Event& event, const DrawableScreen& drawableScreen, engine::Input& input);
    // Lets go of everything held, e.g. when the window loses the mouse or the game pauses.
    void releaseAll(engine::Input& input);

    bool mouseHeld() const { return mouseHeld_; }
    int fingersDown() const { return static_cast<int>(fingers_.size()); }

private:
    struct Finger {
        SDL_FingerID sdlId = 0;
        int id = 0;
        engine::Vector2 position;
    };

    static bool handleKey(const SDL_Event& event, engine::Input& input);
    bool handleMouse(const SDL_Event& event, const DrawableScreen& drawableScreen, engine::Input& input);
    bool handleFinger(const SDL_Event& event, const DrawableScreen& drawableScreen, engine::Input& input);
    void fingerDown(SDL_FingerID sdlId, engine::Vector2 at, engine::Input& input);
    void fingerMotion(SDL_FingerID sdlId, engine::Vector2 at, engine::Input& input);
    void fingerUp(SDL_FingerID sdlId, engine::Vector2 at, engine::Input& input);
    int freeTouchId() const;
    Finger* find(SDL_FingerID sdlId);

    static constexpr int mouseTouchId = 0;

    bool mouseHeld_ = false;
    engine::Vector2 mousePosition_;
    std::vector<Finger> fingers_;
    std::optional<SDL_FingerID> primaryFinger_;
};

} // namespace platform
