/*
 * Evaluates the easing curves at their ends, just inside and outside them, and at chosen points
 * between. The first test walks the enumeration and checks what the curves have in common; the
 * second compares single values with results worked out by hand, then looks for overshoot.
 */
#include "engine/fx/Easing.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::Easing;

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOneWithoutAJump) {
    // Relies on the enumerators running from 0 without gaps and on Punch being the last. A curve
    // added after Punch would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::Punch); ++i) {
        const auto ease = static_cast<Ease>(i);
        const float end = ease == Ease::Punch ? 0.0F : 1.0F; // a punch settles back where it began
        SCOPED_TRACE(i);
        EXPECT_EQ(Easing::evaluate(ease, 0.0F), 0.0F);
        EXPECT_EQ(Easing::evaluate(ease, 1.0F), end);
        // Time outside 0 to 1 is clamped, so a late frame cannot carry a value past its end.
        EXPECT_EQ(Easing::evaluate(ease, -0.5F), 0.0F);
        EXPECT_EQ(Easing::evaluate(ease, 1.5F), end);
        // The tolerance is set by the steepest curves. OutCirc at 1e-6 is already about sqrt(2e-6)
        // = 0.0014, and InExpo there is about 2^-10 = 0.00098, so 0.001 would be too strict.
        EXPECT_NEAR(Easing::evaluate(ease, 1e-6F), 0.0F, 2e-3F);
        EXPECT_NEAR(Easing::evaluate(ease, 1.0F - 1e-6F), end, 2e-3F);
    }
}

TEST(EasingTest, CurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Halfway, an in-curve of power n gives 0.5^n and its out-curve 1 minus that: 0.25 and 0.75
    // for the quadratic. InOutQuart at 0.75 is 1 - 0.5^4 / 2 = 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.3F, 0.3F},         {Ease::InQuad, 0.5F, 0.25F},
        {Ease::OutQuad, 0.5F, 0.75F},       {Ease::InOutQuad, 0.25F, 0.125F},
        {Ease::InCubic, 0.5F, 0.125F},      {Ease::OutCubic, 0.5F, 0.875F},
        {Ease::InOutCubic, 0.25F, 0.0625F}, {Ease::InQuart, 0.5F, 0.0625F},
        {Ease::OutQuart, 0.5F, 0.9375F},    {Ease::InOutQuart, 0.75F, 0.96875F},
        {Ease::InQuint, 0.5F, 0.03125F},    {Ease::OutQuint, 0.5F, 0.96875F},
        {Ease::InOutQuint, 0.5F, 0.5F},     {Ease::InSine, 0.5F, 0.2928932F},
        {Ease::OutSine, 0.5F, 0.7071068F},  {Ease::InOutSine, 0.5F, 0.5F},
        {Ease::InExpo, 0.5F, 0.03125F},     {Ease::OutExpo, 0.5F, 0.96875F},
        {Ease::InOutExpo, 0.5F, 0.5F},      {Ease::InCirc, 0.5F, 0.1339746F},
        {Ease::OutCirc, 0.5F, 0.8660254F},  {Ease::InOutCirc, 0.5F, 0.5F},
        {Ease::InOutBack, 0.5F, 0.5F},      {Ease::OutBounce, 0.5F, 0.765625F},
        {Ease::InBounce, 0.5F, 0.234375F},  {Ease::InOutBounce, 0.5F, 0.5F},
        {Ease::InOutElastic, 0.5F, 0.5F},   {Ease::Punch, 0.1F, 1.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::evaluate(c.ease, c.t), c.expected, 1e-5F);
    }
    // Back and elastic overshoot: beyond the target on the way out, below the start on the way in.
    EXPECT_GT(Easing::evaluate(Ease::OutBack, 0.6F), 1.0F);
    EXPECT_LT(Easing::evaluate(Ease::InBack, 0.3F), 0.0F);
    EXPECT_GT(Easing::evaluate(Ease::OutElastic, 0.1F), 1.0F);
}

} // namespace
