#pragma once

#include "engine/input/Swipe.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace engine {

class Input;

// Recognises swipes of the primary pointer, reading Input once per call (a frame or a physics step).
// The travel since the press, or since the last swipe, is a swipe along the axis it runs along more
// than across, when its part along that axis exceeds the threshold and its part across the unit
// travel stays below `maxAcross`; equal travel on both axes, or none, is never a swipe.
class SwipeDetector {
public:
    // When the travel is judged: at every call while the pointer is held and on release, or only on
    // release.
    enum class Judging { WhileHeld, OnRelease };
    // After a swipe: nothing more until the next press, or the travel starts again where it fired.
    enum class Repeat { OncePerPress, EveryThreshold };

    struct Rule {
        // The travel along the axis must be longer than this, in the rule's unit; 0 takes any travel.
        float threshold = 0.0F;
        // Screen pixels per unit of threshold and distance: 1 for pixels, a canvas's scale factor for
        // canvas units.
        float pixelsPerUnit = 1.0F;
        // 1 lets the longer axis decide alone; 0.5 keeps a swipe within 30 degrees of its axis.
        float maxAcross = 1.0F;
        Judging judging = Judging::OnRelease;
        Repeat repeat = Repeat::OncePerPress;
    };

    SwipeDetector() = default;
    explicit SwipeDetector(Rule swipeRule) : rule(swipeRule) {}

    // The swipe recognised in this call, if any; a call gives at most one.
    std::optional<Swipe> update(const Input& input);

    // May change between calls; a press already being tracked is judged by the new rule.
    Rule rule;

private:
    std::optional<Swipe> judge(Vector2 at);

    bool tracking_ = false;
    Vector2 start_;
};

} // namespace engine
