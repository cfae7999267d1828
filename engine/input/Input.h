#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

// The primary pointer and the touch list, as the game reads them during one frame. Positions are in
// pixels with y growing upwards. The platform (or a test) feeds events at any time; they take effect
// at the next frame, and a press and a release never land in the same frame, so every tap is seen
// held for at least one frame.
//
// Physics steps read the same calls, but a frame can run no step at all: there the edges of a press
// or a release would be gone before any step saw them. So inside a step the edges read are those of
// every frame since the last step ran.
class Input {
public:
    // Feeding, from the platform or a test.
    void pressPointer(Vector2 position);
    void movePointer(Vector2 position);
    void releasePointer(Vector2 position);
    void pressTouch(int fingerId, Vector2 position);
    void moveTouch(int fingerId, Vector2 position);
    void releaseTouch(int fingerId, Vector2 position);
    void cancelTouch(int fingerId);
    // A letter or digit key went down (letters lowercase); for development aids on the desktop.
    void pressKey(char key);

    // Reading.
    bool pointerWentDown() const { return inStep_ ? stepWentDown_ : wentDown_; }
    bool pointerHeld() const { return held_; }
    bool pointerReleased() const { return inStep_ ? stepReleased_ : released_; }
    Vector2 pointerPosition() const { return position_; }
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    bool keyWentDown(char key) const { return keysDown_.find(key) != std::string::npos; }

    // Frame loop only: applies the events queued since the last frame.
    void beginFrame();
    // Frame loop only: brackets one physics step; the steps of a frame share its edges.
    void beginFixedStep() { inStep_ = true; }
    void endFixedStep();
    // Frame loop only: after the frame's steps; the edges they saw are spent.
    void endFixedSteps();

private:
    enum class Kind { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, TouchCancel };
    struct Event {
        Kind kind;
        int fingerId;
        Vector2 position;
    };

    bool apply(const Event& e);
    bool applyTouch(const Event& e);
    Touch* findTouch(int fingerId);
    void ageTouches();

    std::deque<Event> queue_;
    std::vector<Touch> touches_;
    std::string keysQueued_;
    std::string keysDown_; // this frame's
    Vector2 position_;
    bool wentDown_ = false;
    bool held_ = false;
    bool released_ = false;
    bool stepWentDown_ = false;
    bool stepReleased_ = false;
    bool inStep_ = false;
    bool stepRan_ = false;
};

} // namespace engine
