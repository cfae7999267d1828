/*
 * Checks the box that ShadowMap fits around the camera's view as seen from the light. The tests
 * build a camera view, ask for a fit and push world points through its viewProjection, where the
 * box spans -1 to 1 on each axis. They cover the view's corners, casters outside the view, camera
 * movement and inputs that give no fit.
 */
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "platform/sdl/ShadowMap.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Vector3;
using platform::ShadowMap;

// A portrait camera 10 up and 10 back, looking down at 45 degrees, shadows to 30.
ShadowMap::View cameraAt(Vector3 position) {
    ShadowMap::View view;
    view.cameraToWorld =
        engine::Matrix4x4::trs(position, engine::Quaternion::euler(45.0F, 0.0F, 0.0F), Vector3::one());
    view.nearPlane = 0.3F;
    view.farPlane = 30.0F;
    // Half of a 60 degree vertical field of view; the width below is 9 / 16 of it for a portrait
    // screen.
    view.tanHalfHeight = std::tan(30.0F * 3.14159265F / 180.0F);
    view.tanHalfWidth = view.tanHalfHeight * 9.0F / 16.0F;
    return view;
}

const Vector3 light = Vector3{0.3F, -1.0F, 0.4F}.normalized();
constexpr int size = 1024;

// The eight corners of the view, four at the near and four at the far plane. Half the height at
// depth z is z * tanHalfHeight, so at 30 it is about 17.3, and half the width about 9.7.
std::vector<Vector3> corners(const ShadowMap::View& v) {
    std::vector<Vector3> out;
    for (const float z : {v.nearPlane, v.farPlane}) {
        for (const float sx : {-1.0F, 1.0F}) {
            for (const float sy : {-1.0F, 1.0F}) {
                out.push_back(
                    v.cameraToWorld.multiplyPoint3x4({sx * z * v.tanHalfWidth, sy * z * v.tanHalfHeight, z}));
            }
        }
    }
    return out;
}

TEST(ShadowMapFit, TheLightsBoxHoldsTheWholeShadowedView) {
    const auto view = cameraAt({0.0F, 10.0F, -10.0F});
    const auto fit = ShadowMap::fit(view, light, {}, size);
    ASSERT_TRUE(fit);
    for (const Vector3& corner : corners(view)) {
        const Vector3 p = fit->viewProjection.multiplyPoint(corner);
        EXPECT_LE(std::abs(p.x), 1.0F);
        EXPECT_LE(std::abs(p.y), 1.0F);
        EXPECT_LE(std::abs(p.z), 1.0F);
    }
    EXPECT_GT(fit->texelWorldSize, 0.0F);
}

TEST(ShadowMapFit, ACasterBetweenTheLightAndTheViewStillCasts) {
    const auto view = cameraAt({0.0F, 10.0F, -10.0F});
    const Vector3 middle = view.cameraToWorld.multiplyPoint3x4({0.0F, 0.0F, 15.0F});
    // Steps back against the light by 60 from a point in the middle of the view, so the tower's
    // shadow falls into the view although it stands far outside.
    const engine::Bounds tower{middle - light * 60.0F, {1.0F, 1.0F, 1.0F}};
    const auto without = ShadowMap::fit(view, light, {}, size);
    const std::array<engine::Bounds, 1> casters{tower};
    const auto with = ShadowMap::fit(view, light, casters, size);
    ASSERT_TRUE(without && with);
    // Without casters the tower must lie in front of the box, or the check after it would prove
    // nothing.
    EXPECT_LT(without->viewProjection.multiplyPoint(tower.center).z, -1.0F)
        << "the test needs a caster outside";
    EXPECT_GE(with->viewProjection.multiplyPoint(tower.center + light * 1.0F).z, -1.0F);
}

TEST(ShadowMapFit, MovingTheCameraMovesTheBoxInWholeTexels) {
    const Vector3 ground{3.0F, 0.0F, 12.0F};
    const auto before = ShadowMap::fit(cameraAt({0.0F, 10.0F, -10.0F}), light, {}, size);
    // The camera moves by 0.37 and 0.79, steps not chosen to match texels, so whole shifts can
    // only come from the fit.
    const auto after = ShadowMap::fit(cameraAt({0.37F, 10.0F, -9.21F}), light, {}, size);
    ASSERT_TRUE(before && after);
    EXPECT_FLOAT_EQ(before->texelWorldSize, after->texelWorldSize);
    const auto texel = [&](const ShadowMap::Fit& fit) {
        const Vector3 p = fit.viewProjection.multiplyPoint(ground);
        // Turns -1 to 1 into 0 to 1024 texels, so the middle of the box is at 512.
        return engine::Vector2{(p.x + 1.0F) * 0.5F * size, (p.y + 1.0F) * 0.5F * size};
    };
    const engine::Vector2 shift = texel(*after) - texel(*before);
    // Rules out a box that did not move at all, whose shift of 0 would pass as whole.
    EXPECT_GT(shift.magnitude(), 1.0F);
    // A shift by part of a texel would sample the same ground differently each frame and make
    // shadow edges shimmer.
    EXPECT_NEAR(shift.x, std::round(shift.x), 0.02F);
    EXPECT_NEAR(shift.y, std::round(shift.y), 0.02F);
}

TEST(ShadowMapFit, NoLightOrNoDepthGivesNoShadow) {
    auto view = cameraAt({0.0F, 10.0F, -10.0F});
    EXPECT_FALSE(ShadowMap::fit(view, Vector3::zero(), {}, size));
    // With both planes at 0.3 the view has no depth to fit a box around.
    view.farPlane = view.nearPlane;
    EXPECT_FALSE(ShadowMap::fit(view, light, {}, size));
}

} // namespace
