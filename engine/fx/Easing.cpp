/*
 * Maps progress t to an eased value for a chosen curve. evaluate settles both ends itself and
 * hands only the values between them to curve, which picks the formula and leaves the power,
 * bounce and punch families to their helpers. Results may leave the range 0 to 1: the back,
 * elastic and punch curves overshoot on purpose. Nothing is stored between calls.
 */
#include "engine/fx/Easing.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

constexpr float backOvershoot = 1.70158F;
constexpr float backOvershootInOut = backOvershoot * 1.525F;
constexpr float elasticPeriod = 2.0F * Mathf::pi / 3.0F;
constexpr float elasticPeriodInOut = 2.0F * Mathf::pi / 4.5F;

float in(float p, float t) {
    return std::pow(t, p);
}
// The in curve turned about the middle: 1 - in(1 - t).
float out(float p, float t) {
    return 1.0F - std::pow(1.0F - t, p);
}
// The factor 2^(p-1) makes the halves meet at 0.5: with p = 2 and t = 0.5 the first gives 2 *
// 0.25, the second 1 - 1/2.
float inOut(float p, float t) {
    return t < 0.5F ? std::pow(2.0F, p - 1.0F) * std::pow(t, p) : 1.0F - std::pow(-2.0F * t + 2.0F, p) / 2.0F;
}

} // namespace

float Easing::evaluate(Ease ease, float t) {
    // Pinned because some formulas miss their ends slightly: InExpo would give 2^-10, about 0.001,
    // at t = 0.
    if (t <= 0.0F) {
        return 0.0F;
    }
    if (t >= 1.0F) {
        // A punch finishes where it began, so its end value is 0.
        return ease == Ease::Punch ? 0.0F : 1.0F;
    }
    return curve(ease, t);
}

float Easing::power(Ease ease, float t) {
    // Quad to Quint come in threes (in, out, in-out) with exponents 2 to 5.
    const auto offset = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    // Relies on the declaration order of Ease. OutQuart has offset 7: the exponent is 2 + 7 / 3 =
    // 4 in whole numbers, and the remainder 1 picks out.
    const auto exponent = static_cast<float>(2 + offset / 3);
    switch (offset % 3) {
    case 0:
        return in(exponent, t);
    case 1:
        return out(exponent, t);
    default:
        return inOut(exponent, t);
    }
}

// Four parabolas of equal steepness, each shifted to its own lowest point. They touch 1 at every
// join, as n equals d squared: at t = 2 / d the second arc gives 0.5 * 0.5 + 0.75 = 1. Changing
// one constant alone opens a jump.
float Easing::outBounce(float t) {
    constexpr float n = 7.5625F;
    constexpr float d = 2.75F;
    if (t < 1.0F / d) {
        return n * t * t;
    }
    if (t < 2.0F / d) {
        t -= 1.5F / d;
        return n * t * t + 0.75F;
    }
    if (t < 2.5F / d) {
        t -= 2.25F / d;
        return n * t * t + 0.9375F;
    }
    t -= 2.625F / d;
    return n * t * t + 0.984375F;
}

float Easing::punch(float t) {
    // A quick rise to the target during the first tenth, then a shake that dies away to the start.
    constexpr float rise = 0.1F;
    if (t < rise) {
        return std::sin(t / rise * Mathf::pi / 2.0F);
    }
    // Restarts at u = 0 with the value 1 that the rise reached, so the pieces join. The shake
    // swings past the start: t = 0.4 gives u = 1/3 and about -0.44.
    const float u = (t - rise) / (1.0F - rise);
    return std::cos(u * 3.0F * Mathf::pi) * (1.0F - u) * (1.0F - u);
}

float Easing::curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad:
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic:
    case Ease::InQuart:
    case Ease::OutQuart:
    case Ease::InOutQuart:
    case Ease::InQuint:
    case Ease::OutQuint:
    case Ease::InOutQuint:
        return power(ease, t);
    case Ease::InSine:
        return 1.0F - std::cos(t * Mathf::pi / 2.0F);
    case Ease::OutSine:
        return std::sin(t * Mathf::pi / 2.0F);
    case Ease::InOutSine:
        return -(std::cos(Mathf::pi * t) - 1.0F) / 2.0F;
    case Ease::InExpo:
        return std::pow(2.0F, 10.0F * t - 10.0F);
    case Ease::OutExpo:
        return 1.0F - std::pow(2.0F, -10.0F * t);
    case Ease::InOutExpo:
        return t < 0.5F ? std::pow(2.0F, 20.0F * t - 10.0F) / 2.0F
                        : (2.0F - std::pow(2.0F, -20.0F * t + 10.0F)) / 2.0F;
    case Ease::InCirc:
        // The root stays real because evaluate passes on only t below 1.
        return 1.0F - std::sqrt(1.0F - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0F - (t - 1.0F) * (t - 1.0F));
    case Ease::InOutCirc:
        return t < 0.5F ? (1.0F - std::sqrt(1.0F - 4.0F * t * t)) / 2.0F
                        : (std::sqrt(1.0F - std::pow(-2.0F * t + 2.0F, 2.0F)) + 1.0F) / 2.0F;
    case Ease::InBack:
        // Backs away before moving forward: t = 0.5 gives about -0.09.
        return (backOvershoot + 1.0F) * t * t * t - backOvershoot * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0F;
        return 1.0F + (backOvershoot + 1.0F) * u * u * u + backOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = backOvershootInOut;
        return t < 0.5F
                   ? (std::pow(2.0F * t, 2.0F) * ((c + 1.0F) * 2.0F * t - c)) / 2.0F
                   : (std::pow(2.0F * t - 2.0F, 2.0F) * ((c + 1.0F) * (t * 2.0F - 2.0F) + c) + 2.0F) / 2.0F;
    }
    case Ease::InElastic:
        // The shift 10.75 puts the sine at -1 when t = 1, so the swing lands on 1; in the out
        // curve 0.75 does the same for a start at 0.
        return -std::pow(2.0F, 10.0F * t - 10.0F) * std::sin((t * 10.0F - 10.75F) * elasticPeriod);
    case Ease::OutElastic:
        return std::pow(2.0F, -10.0F * t) * std::sin((t * 10.0F - 0.75F) * elasticPeriod) + 1.0F;
    case Ease::InOutElastic:
        return t < 0.5F ? -(std::pow(2.0F, 20.0F * t - 10.0F) *
                            std::sin((20.0F * t - 11.125F) * elasticPeriodInOut)) /
                              2.0F
                        : (std::pow(2.0F, -20.0F * t + 10.0F) *
                           std::sin((20.0F * t - 11.125F) * elasticPeriodInOut)) /
                                  2.0F +
                              1.0F;
    case Ease::InBounce:
        return 1.0F - outBounce(1.0F - t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        // Each half plays a whole bounce at double speed and half height, mirrored in the first
        // half, and both meet at 0.5.
        return t < 0.5F ? (1.0F - outBounce(1.0F - 2.0F * t)) / 2.0F
                        : (1.0F + outBounce(2.0F * t - 1.0F)) / 2.0F;
    case Ease::Punch:
        return punch(t);
    }
    // A value that matches no case moves linearly.
    return t;
}

} // namespace engine
