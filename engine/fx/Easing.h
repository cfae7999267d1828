#pragma once

namespace engine {

// The usual easing curves of tweening libraries.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Shoots out to the target, shakes and settles back where it started: ends at 0, not 1.
    Punch,
};

// Maps a tween's linear progress to its eased progress. Inputs are clamped to [0, 1]; every curve
// gives exactly 0 at 0 and exactly 1 at 1 (Punch exactly 0 at both ends). Back and Elastic overshoot
// in between.
class Easing {
public:
    static float evaluate(Ease ease, float t);

private:
    static float power(Ease ease, float t);
    static float curve(Ease ease, float t);
    static float outBounce(float t);
    static float punch(float t);
};

} // namespace engine
