#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fx/Easing.h"

#include <functional>
#include <string>

namespace engine {

// One tween as TweenSystem keeps it: what it writes, its timing and its callbacks.
struct TweenRecord {
    // Writes the tween's effect for an eased progress (0 start, 1 target; beyond for overshooting curves).
    using Applier = std::function<void(float eased)>;
    // Reads the start value once the delay is over and returns the writer that goes from it.
    using Starter = std::function<Applier()>;
    enum class Phase { Running, Finished, Cancelled };

    int id = 0;
    std::string tag;
    // A tween on an object (or owned by one) is dropped silently once that object is destroyed.
    bool hasTarget = false;
    Ref<GameObject> target;
    Starter start;
    Applier apply;
    // onUpdate receives from + (to - from) × eased: the value of a value tween, the progress of others.
    float from = 0.0F;
    float to = 1.0F;
    float duration = 0.0F;
    float delay = 0.0F;
    Ease ease = Ease::Linear;
    // One-way runs to play in all; 0 plays for ever.
    int legs = 1;
    bool pingPong = false;
    bool ignoreTimeScale = false;
    // Off: a finished tween stays held, so restart can play it again from the same start values.
    bool autoKill = true;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;

    double delayLeft = 0.0;
    double elapsed = 0.0;
    int legsDone = 0;
    bool started = false;
    Phase phase = Phase::Running;
};

} // namespace engine
