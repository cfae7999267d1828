/*
 * Tests the sponge's rotation smoothing on its own, with no scene or harness. Starting from the
 * identity, each named target is approached in 60 fixed steps, every result being the input of the
 * next step. The rotation must keep unit length and stay no farther from the target than it began
 * at each step, and must end within one degree of it.
 */
#include "engine/math/Quaternion.h"
#include "game/minigames/board/SpongeController.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Quaternion;

// Returns degrees: a dot product of 0.5 gives 2 * 60 = 120. The absolute value puts q and -q,
// which are the same rotation, zero apart, and the cap at 1 stops rounding from pushing acos
// outside its domain, where it gives NaN.
float angleBetween(Quaternion a, Quaternion b) {
    return 2.0F * std::acos(std::min(1.0F, std::abs(Quaternion::dot(a, b)))) * 57.29578F;
}

struct SmoothCase {
    const char* name;
    Quaternion target;
};

struct SpongeSmoothing : ::testing::TestWithParam<SmoothCase> {};

// The sponge turns to its rotation in a few smoothing times, staying a unit rotation, and takes the
// short way round even when the target is given with all four signs flipped.
TEST_P(SpongeSmoothing, ItSettlesOnTheTargetAsAUnitRotation) {
    Quaternion current = Quaternion::identity();
    Quaternion velocity{0.0F, 0.0F, 0.0F, 0.0F};
    const float start = angleBetween(current, GetParam().target);
    for (int step = 0; step < 60; ++step) {
        current = game::SpongeController::smoothDamp(current, GetParam().target, velocity, 0.1F, 0.02F);
        EXPECT_NEAR(Quaternion::dot(current, current), 1.0F, 1e-4F) << step;
        // Going the long way round would first widen the angle and break this bound.
        EXPECT_LE(angleBetween(current, GetParam().target), start + 1e-3F) << step;
    }
    EXPECT_LT(angleBetween(current, GetParam().target), 1.0F);
}

INSTANTIATE_TEST_SUITE_P(Targets, SpongeSmoothing,
                         ::testing::Values(SmoothCase{"Tilt", Quaternion::euler(0.0F, 0.0F, -12.0F)},
                                           SmoothCase{"Flipped",
                                                      [] {
                                                          // For 40 degrees w is about 0.94, so the negated
                                                          // copy has a negative dot product with the identity
                                                          // although it is the same rotation.
                                                          const Quaternion q =
                                                              Quaternion::euler(0.0F, 0.0F, 40.0F);
                                                          return Quaternion{-q.x, -q.y, -q.z, -q.w};
                                                      }()},
                                           SmoothCase{"HalfTurn", Quaternion::euler(0.0F, 170.0F, 0.0F)}),
                         [](const auto& named) { return std::string(named.param.name); });

} // namespace
