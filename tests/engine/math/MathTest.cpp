/*
 * Compares rotations, smoothing, rounding and random numbers with results worked out by hand or
 * with properties such as a round trip. Vectors are compared within a tolerance, while rounding
 * and seeded sequences must match exactly. The tests share no state.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void expectNear(Vector3 a, Vector3 b, float eps = 1e-4F) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::euler(90, 90, 0);
    // x turns forward to down, then y turns down to down: forward ends at -y.
    expectNear(q * Vector3::forward(), Vector3::down());
    const Quaternion r = Quaternion::euler(0, 90, 90);
    // z turns right to up, then y leaves up alone.
    expectNear(r * Vector3::right(), Vector3::up());
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    for (const Vector3 e :
         {Vector3{10, 20, 30}, Vector3{300, 45, 5}, Vector3{0, 270, 0}, Vector3{40, 0, 0}}) {
        const Quaternion q = Quaternion::euler(e);
        const Quaternion back = Quaternion::euler(q.eulerAngles());
        // The angle between the rotations is compared, not the Euler numbers, because several
        // triples describe one rotation: 300 degrees about x is also -60.
        EXPECT_LT(Quaternion::angle(q, back), 0.05F) << e.x << " " << e.y << " " << e.z;
    }
}

TEST(Smoothing, SmoothDampConvergesWithoutOvershoot) {
    float v = 0.0F;
    float velocity = 0.0F;
    float maxSeen = 0.0F;
    // 500 steps of 0.02 make 10 seconds, twenty times the smoothing time. The velocity is kept
    // outside the loop because smoothDamp carries it from step to step.
    for (int i = 0; i < 500; ++i) {
        v = Mathf::smoothDamp(v, 10.0F, velocity, 0.5F, 0.02F);
        maxSeen = std::max(maxSeen, v);
    }
    EXPECT_NEAR(v, 10.0F, 1e-3F);
    EXPECT_LE(maxSeen, 10.0F);
}

TEST(Smoothing, SmoothDampHonoursMaximumSpeed) {
    float velocity = 0.0F;
    const float v = Mathf::smoothDamp(0.0F, 100.0F, velocity, 0.1F, 0.02F, 5.0F);
    EXPECT_LE(v, 5.0F * 0.02F + 1e-4F);
}

TEST(Smoothing, LerpClampsAndMoveTowardsNeverPasses) {
    EXPECT_FLOAT_EQ(Mathf::lerp(40, -70, 2.0F), -70);
    EXPECT_FLOAT_EQ(Mathf::lerp(40, -70, -1.0F), 40);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(0, 1, 5), 1);
    // The target is 5 units away, so a step of 1 covers a fifth of each component: 3 / 5 = 0.6 and
    // 4 / 5 = 0.8.
    expectNear(Vector3::moveTowards({0, 0, 0}, {3, 4, 0}, 1), {0.6F, 0.8F, 0});
    expectNear(Vector3::moveTowards({0, 0, 0}, {3, 4, 0}, 10), {3, 4, 0});
}

TEST(Rounding, HalvesGoToEven) {
    const std::pair<float, float> cases[] = {{0.5F, 0},  {1.5F, 2},   {2.5F, 2},
                                             {-0.5F, 0}, {-1.5F, -2}, {2.6F, 3}};
    for (auto [in, out] : cases) {
        EXPECT_EQ(Mathf::round(in), out) << in;
    }
}

TEST(RandomSource, IntegersExcludeMaxFloatsIncludeBothEnds) {
    engine::Random r(7);
    bool saw30 = false;
    bool saw79 = false;
    // 20000 draws over 50 integers give about 400 of each, so both ends turn up; the fixed seed
    // keeps the outcome repeatable.
    for (int i = 0; i < 20000; ++i) {
        const int v = r.range(30, 80);
        ASSERT_GE(v, 30);
        ASSERT_LT(v, 80);
        saw30 |= v == 30;
        saw79 |= v == 79;
        const float f = r.range(4.0F, 7.0F);
        ASSERT_GE(f, 4.0F);
        ASSERT_LE(f, 7.0F);
    }
    EXPECT_TRUE(saw30 && saw79);
    EXPECT_EQ(r.range(5, 5), 5);
}

TEST(RandomSource, SameSeedSameSequence) {
    engine::Random a(42);
    engine::Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.next(), b.next());
    }
}

} // namespace
