#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Input;
}

namespace platform {

// Feeds a mouse and touch-screen fingers into the engine's pointer and touch calls, the same calls a
// test harness makes, for every platform (SdlInput, WebInput). Positions are screen pixels, y up.
//
// The mouse is a finger: its button presses the primary pointer and touch 0. Fingers join the touch
// list under the lowest free id; the first finger down while the pointer is free also drives the
// primary pointer.
class PointerRouter {
public:
    using FingerId = std::int64_t; // the platform's own name for a finger

    void mouseDown(engine::Vector2 at, engine::Input& input);
    void mouseMove(engine::Vector2 at, engine::Input& input);
    void mouseUp(engine::Vector2 at, engine::Input& input);
    void fingerDown(FingerId platformId, engine::Vector2 at, engine::Input& input);
    void fingerMotion(FingerId platformId, engine::Vector2 at, engine::Input& input);
    void fingerUp(FingerId platformId, engine::Vector2 at, engine::Input& input);
    // Lets go of everything held, e.g. when the window loses the mouse or the game pauses.
    void releaseAll(engine::Input& input);

    bool mouseHeld() const { return mouseHeld_; }
    int fingersDown() const { return static_cast<int>(fingers_.size()); }

private:
    struct Finger {
        FingerId platformId = 0;
        int id = 0;
        engine::Vector2 position;
    };

    int freeTouchId() const;
    Finger* find(FingerId platformId);

    static constexpr int mouseTouchId = 0;

    bool mouseHeld_ = false;
    engine::Vector2 mousePosition_;
    std::vector<Finger> fingers_;
    std::optional<FingerId> primaryFinger_;
};

} // namespace platform
