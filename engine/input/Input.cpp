/*
 * Queues pointer and touch events as they arrive and turns them into per-frame state in
 * beginFrame(). Events are applied in arrival order until one has to wait; that one and everything
 * behind it, pointer or touch alike, stay queued for the next frame. Press and release edges are
 * also gathered for physics steps, and are cleared only after a frame in which a step ran.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::pressPointer(Vector2 position) {
    queue_.push_back({Kind::PointerDown, 0, position});
}
void Input::movePointer(Vector2 position) {
    queue_.push_back({Kind::PointerMove, 0, position});
}
void Input::releasePointer(Vector2 position) {
    queue_.push_back({Kind::PointerUp, 0, position});
}
void Input::pressTouch(int fingerId, Vector2 position) {
    queue_.push_back({Kind::TouchDown, fingerId, position});
}
void Input::moveTouch(int fingerId, Vector2 position) {
    queue_.push_back({Kind::TouchMove, fingerId, position});
}
void Input::releaseTouch(int fingerId, Vector2 position) {
    queue_.push_back({Kind::TouchUp, fingerId, position});
}
void Input::cancelTouch(int fingerId) {
    queue_.push_back({Kind::TouchCancel, fingerId, {}});
}

// The pointer refers into touches_, so it must not be kept across a change to the list.
Touch* Input::findTouch(int fingerId) {
    const auto it = std::find_if(touches_.begin(), touches_.end(),
                                 [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it != touches_.end() ? &*it : nullptr;
}

// Must run before the frame's events: Began and the end phases then last exactly one frame, and a
// lifted finger's entry is gone before its next press is applied.
void Input::ageTouches() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::pressKey(char key) {
    keysQueued_ += key;
}

void Input::beginFrame() {
    wentDown_ = false;
    released_ = false;
    // Keys bypass the event queue, so a waiting event never delays them.
    keysDown_ = std::exchange(keysQueued_, {});
    ageTouches();
    while (!queue_.empty() && apply(queue_.front())) {
        queue_.pop_front();
    }
    // Adds to edges left from frames without a step. A press in such a frame is still seen by all
    // steps of the next frame that has some.
    stepWentDown_ = stepWentDown_ || wentDown_;
    stepReleased_ = stepReleased_ || released_;
}

void Input::endFixedStep() {
    inStep_ = false;
    stepRan_ = true;
}

void Input::endFixedSteps() {
    if (stepRan_) {
        stepWentDown_ = false;
        stepReleased_ = false;
    }
    stepRan_ = false;
}

// Returns false when the event must wait for the next frame.
bool Input::apply(const Event& e) {
    switch (e.kind) {
    case Kind::PointerDown:
        // Down, up and down queued together take three frames, one edge in each.
        if (wentDown_ || released_) {
            return false;
        }
        wentDown_ = true;
        held_ = true;
        position_ = e.position;
        return true;
    case Kind::PointerMove:
        position_ = e.position;
        return true;
    case Kind::PointerUp:
        if (wentDown_ || released_ || !held_) {
            return !held_ && !wentDown_; // a stray release is dropped
        }
        released_ = true;
        held_ = false;
        position_ = e.position;
        return true;
    default:
        return applyTouch(e);
    }
}

bool Input::applyTouch(const Event& e) {
    Touch* touch = findTouch(e.fingerId);
    switch (e.kind) {
    case Kind::TouchDown:
        if (touch != nullptr) {
            return false; // the same finger lifted and pressed again: next frame
        }
        touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
        return true;
    case Kind::TouchMove:
        if (touch != nullptr && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) {
            // Deltas add up over the frame's events: moves from 10 to 14 to 20 give 10.
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            // A new touch that also moves stays Began, so its first frame is not hidden.
            if (touch->phase != TouchPhase::Began) {
                touch->phase = TouchPhase::Moved;
            }
        }
        return true;
    case Kind::TouchUp:
    case Kind::TouchCancel:
        if (touch == nullptr) {
            return true;
        }
        if (touch->phase == TouchPhase::Began) {
            return false; // seen as began for one frame first
        }
        // A cancel carries no position, so the touch keeps its last one.
        if (e.kind == Kind::TouchUp) {
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
        }
        touch->phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    default:
        return true;
    }
}

} // namespace engine
