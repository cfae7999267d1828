#include "platform/sdl/SdlInput.h"

#include "engine/input/Input.h"

#include <algorithm>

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
    if (event.key.repeat != 0 || !letterOrDigit) {
        return false;
    }
    input.pressKey(static_cast<char>(key)); // SDL's letter and digit codes are their ASCII characters
    return true;
}

bool SdlInput::handleMouse(const SDL_Event& event, const DrawableScreen& drawableScreen,
                           engine::Input& input) {
    const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                         : event.button.which == SDL_TOUCH_MOUSEID;
    if (fromTouch) {
        return true;
    }
    if (event.type == SDL_MOUSEMOTION) {
        mousePosition_ =
            drawableScreen.fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        if (mouseHeld_) {
            input.moveTouch(mouseTouchId, mousePosition_);
        }
        // With the mouse up it still moves the pointer: the interface can tell what it hovers over.
        if (mouseHeld_ || !primaryFinger_) {
            input.movePointer(mousePosition_);
        }
        return true;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
        return true;
    }
    mousePosition_ =
        drawableScreen.fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseHeld_ && !primaryFinger_) {
        mouseHeld_ = true;
        input.pressPointer(mousePosition_);
        input.pressTouch(mouseTouchId, mousePosition_);
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseHeld_) {
        mouseHeld_ = false;
        input.releasePointer(mousePosition_);
        input.releaseTouch(mouseTouchId, mousePosition_);
    }
    return true;
}

bool SdlInput::handleFinger(const SDL_Event& event, const DrawableScreen& drawableScreen,
                            engine::Input& input) {
    const engine::Vector2 at = drawableScreen.fromTouch(event.tfinger.x, event.tfinger.y);
    switch (event.type) {
    case SDL_FINGERDOWN:
        fingerDown(event.tfinger.fingerId, at, input);
        break;
    case SDL_FINGERMOTION:
        fingerMotion(event.tfinger.fingerId, at, input);
        break;
    default:
        fingerUp(event.tfinger.fingerId, at, input);
        break;
    }
    return true;
}

void SdlInput::fingerDown(SDL_FingerID sdlId, engine::Vector2 at, engine::Input& input) {
    if (find(sdlId) != nullptr) {
        return;
    }
    const Finger finger{sdlId, freeTouchId(), at};
    fingers_.push_back(finger);
    input.pressTouch(finger.id, at);
    if (!primaryFinger_ && !mouseHeld_) {
        primaryFinger_ = sdlId;
        input.pressPointer(at);
    }
}

void SdlInput::fingerMotion(SDL_FingerID sdlId, engine::Vector2 at, engine::Input& input) {
    Finger* finger = find(sdlId);
    if (finger == nullptr) {
        return;
    }
    finger->position = at;
    input.moveTouch(finger->id, at);
    if (primaryFinger_ == sdlId) {
        input.movePointer(at);
    }
}

void SdlInput::fingerUp(SDL_FingerID sdlId, engine::Vector2 at, engine::Input& input) {
    Finger* finger = find(sdlId);
    if (finger == nullptr) {
        return;
    }
    input.releaseTouch(finger->id, at);
    std::erase_if(fingers_, [sdlId](const Finger& f) { return f.sdlId == sdlId; });
    if (primaryFinger_ == sdlId) {
        primaryFinger_.reset();
        input.releasePointer(at);
    }
}

void SdlInput::releaseAll(engine::Input& input) {
    if (mouseHeld_) {
        mouseHeld_ = false;
        input.releasePointer(mousePosition_);
        input.releaseTouch(mouseTouchId, mousePosition_);
    }
    for (const Finger& finger : fingers_) {
        input.cancelTouch(finger.id);
        if (primaryFinger_ == finger.sdlId) {
            input.releasePointer(finger.position);
        }
    }
    fingers_.clear();
    primaryFinger_.reset();
}

int SdlInput::freeTouchId() const {
    int id = 0;
    const auto taken = [this](int candidate) {
        return (mouseHeld_ && candidate == mouseTouchId) ||
               std::any_of(fingers_.begin(), fingers_.end(),
                           [candidate](const Finger& f) { return f.id == candidate; });
    };
    while (taken(id)) {
        ++id;
    }
    return id;
}

SdlInput::Finger* SdlInput::find(SDL_FingerID sdlId) {
    const auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [sdlId](const Finger& f) { return f.sdlId == sdlId; });
    return it != fingers_.end() ? &*it : nullptr;
}

} // namespace platform
