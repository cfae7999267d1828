#pragma once

#include "engine/fx/Easing.h"

#include <functional>
#include <string>

namespace engine {

class TweenSystem;
struct TweenRecord;

// Configures a tween right after it is made and asks about it later:
//
//   Tween::scale(knob, {1, 1, 1}, 0.15F).setEase(Ease::OutElastic).setOnComplete([] { ... });
//
// Setters on a tween that is no longer held do nothing. Keep id() to refer to the tween from
// elsewhere (Tween::cancel(id)); a handle must not outlive its scene.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenSystem& system, int id) : system_(&system), id_(id) {}

    // 0 for a handle to no tween.
    int id() const { return id_; }

    TweenHandle& setEase(Ease ease);
    TweenHandle& setDelay(float seconds);
    TweenHandle& setOnComplete(std::function<void()> onComplete);
    // After every step: the value of a value tween, the eased progress (0 to 1) of the others.
    TweenHandle& setOnUpdate(std::function<void(float)> onUpdate);
    // Plays `count` times from the start; 0 or less: for ever (no onComplete).
    TweenHandle& setLoopCount(int count);
    // Goes to the target and back `roundTrips` times, ending where it began; 0 or less: for ever.
    TweenHandle& setLoopPingPong(int roundTrips = 0);
    TweenHandle& setIgnoreTimeScale(bool ignore = true);
    // A name shared by tweens that are cancelled or restarted together (Tween::cancel("reward")).
    TweenHandle& setTag(std::string tag);
    // False keeps the tween after it finishes so restart() can replay it.
    TweenHandle& setAutoKill(bool autoKill);

    bool isTweening() const;
    void cancel();
    void restart();

private:
    TweenRecord* record() const;

    TweenSystem* system_ = nullptr;
    int id_ = 0;
};

} // namespace engine
