/*
 * Turns mouse and finger events into touch calls with small ids, plus calls for one primary
 * pointer. The pointer has at most one owner, either the held mouse or `primaryFinger_`: a press
 * claims it when it is free, and only its owner's release frees it. The owner holds touch 0,
 * because that id is free whenever the pointer is. When the owning finger lifts, fingers still
 * down are not promoted; the next new press claims the pointer.
 */
#include "platform/sdl/PointerRouter.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace platform {

void PointerRouter::mouseMove(engine::Vector2 at, engine::Input& input) {
    mousePosition_ = at;
    if (mouseHeld_) {
        input.moveTouch(mouseTouchId, at);
    }
    // With the button up it still moves the pointer: the interface can tell what it hovers over.
    if (mouseHeld_ || !primaryFinger_) {
        input.movePointer(at);
    }
}

void PointerRouter::mouseDown(engine::Vector2 at, engine::Input& input) {
    mousePosition_ = at;
    // While a finger owns the pointer the press is dropped, touch included. `mouseHeld_` then
    // stays false, so the matching mouseUp sends nothing either.
    if (!mouseHeld_ && !primaryFinger_) {
        mouseHeld_ = true;
        input.pressPointer(at);
        input.pressTouch(mouseTouchId, at);
    }
}

void PointerRouter::mouseUp(engine::Vector2 at, engine::Input& input) {
    mousePosition_ = at;
    if (mouseHeld_) {
        mouseHeld_ = false;
        input.releasePointer(at);
        input.releaseTouch(mouseTouchId, at);
    }
}

void PointerRouter::fingerDown(FingerId platformId, engine::Vector2 at, engine::Input& input) {
    // A repeated down for a known finger is ignored, so each platform id keeps one entry and one
    // touch id.
    if (find(platformId) != nullptr) {
        return;
    }
    const Finger finger{platformId, freeTouchId(), at};
    fingers_.push_back(finger);
    input.pressTouch(finger.id, at);
    if (!primaryFinger_ && !mouseHeld_) {
        primaryFinger_ = platformId;
        input.pressPointer(at);
    }
}

void PointerRouter::fingerMotion(FingerId platformId, engine::Vector2 at, engine::Input& input) {
    Finger* finger = find(platformId);
    if (finger == nullptr) {
        return;
    }
    finger->position = at;
    input.moveTouch(finger->id, at);
    if (primaryFinger_ == platformId) {
        input.movePointer(at);
    }
}

void PointerRouter::fingerUp(FingerId platformId, engine::Vector2 at, engine::Input& input) {
    Finger* finger = find(platformId);
    if (finger == nullptr) {
        return;
    }
    // Must come before the erase, which invalidates `finger`.
    input.releaseTouch(finger->id, at);
    std::erase_if(fingers_, [platformId](const Finger& f) { return f.platformId == platformId; });
    if (primaryFinger_ == platformId) {
        primaryFinger_.reset();
        input.releasePointer(at);
    }
}

void PointerRouter::releaseAll(engine::Input& input) {
    if (mouseHeld_) {
        mouseHeld_ = false;
        input.releasePointer(mousePosition_);
        input.releaseTouch(mouseTouchId, mousePosition_);
    }
    // Fingers are cancelled, not released as the mouse's touch is. No event supplies a position
    // here, so the pointer is released at the last one stored.
    for (const Finger& finger : fingers_) {
        input.cancelTouch(finger.id);
        if (primaryFinger_ == finger.platformId) {
            input.releasePointer(finger.position);
        }
    }
    fingers_.clear();
    primaryFinger_.reset();
}

int PointerRouter::freeTouchId() const {
    // Ids are reused from the bottom: with 0 and 2 held, the next finger gets 1.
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

// The result points into `fingers_` and holds only until that vector changes.
PointerRouter::Finger* PointerRouter::find(FingerId platformId) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                 [platformId](const Finger& f) { return f.platformId == platformId; });
    return it != fingers_.end() ? &*it : nullptr;
}

} // namespace platform
