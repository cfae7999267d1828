/*
 * Checks the geometry of a spline: that samples are spaced by true distance along the curve, that
 * ends, tangents and rotations follow the placement of its object, and that degenerate point lists
 * still give a usable sample. Each test builds a spline from control points in a scene and samples
 * it by distance or by a relative position from 0 to 1. Expected values are worked out from those
 * points and from the length the spline reports.
 */
#include "engine/spline/Spline.h"

#include "engine/core/Scene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Spline;
using engine::Vector3;

// A coordinate that is not a number fails here too, because a comparison with NaN is false.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4F) {
    EXPECT_LT(Vector3::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

struct SplineTest : ::testing::Test {
    engine::Scene scene;
    Spline& make(std::vector<Vector3> points) {
        return scene.createObject("spline").addComponent<Spline>(points);
    }
};

// Unevenly spaced points with sharp and gentle bends: sampled by parameter these would crowd into the
// short spans.
const std::vector<Vector3> winding{{0, 0, 0},       {0.3F, 0, 1}, {4, 0, 1.5F},
                                   {4.5F, 0.5F, 6}, {0, 1, 8},    {-0.2F, 1, 8.1F}};

TEST_F(SplineTest, EqualDistanceStepsGiveEqualChords) {
    const Spline& spline = make(winding);
    const int steps = 400;
    // If distance is measured truly, each chord is about as long as this step. The one percent
    // allowed covers chords that cut across a bend.
    const float step = spline.length() / steps;
    Vector3 previous = spline.sampleAt(0.0F).position;
    for (int i = 1; i <= steps; ++i) {
        // Multiplied out from i and not summed up, so that rounding does not build up over 400
        // steps.
        const Vector3 next = spline.sampleAt(static_cast<float>(i) * step).position;
        EXPECT_NEAR(Vector3::distance(previous, next), step, 0.01F * step) << "step " << i;
        previous = next;
    }
}

TEST_F(SplineTest, ACollinearSplineIsMeasuredExactly) {
    // Points on one line with gaps of 1, 4 and 0.5. The distance has to equal z whatever the gap:
    // 3.0 lands at z = 3, the middle of the long one.
    const Spline& spline = make({{0, 0, 0}, {0, 0, 1}, {0, 0, 5}, {0, 0, 5.5F}});
    EXPECT_NEAR(spline.length(), 5.5F, 1e-4F);
    for (const float d : {0.0F, 0.25F, 1.0F, 3.0F, 5.2F, 5.5F}) {
        expectNear(spline.sampleAt(d).position, {0, 0, d});
        expectNear(spline.sampleAt(d).tangent, Vector3::forward());
    }
}

TEST_F(SplineTest, RelativeZeroAndOneAreTheEndPointsInWorldSpace) {
    Spline& spline = make(winding);
    engine::Transform& placement = spline.transform();
    placement.setLocalPosition({5, 0, -2});
    // Together with the move above, the turn shows that positions take both while tangents take
    // only the turn.
    placement.setLocalEulerAngles({0, 90, 0});
    expectNear(spline.sampleAtRelative(0.0F).position, placement.transformPoint(winding.front()));
    expectNear(spline.sampleAtRelative(1.0F).position, placement.transformPoint(winding.back()));
    // Out of range is held at the ends.
    expectNear(spline.sampleAtRelative(-0.5F).position, placement.transformPoint(winding.front()));
    expectNear(spline.sampleAt(spline.length() + 3.0F).position, placement.transformPoint(winding.back()));
    // The spline leaves and arrives along its end chords.
    expectNear(spline.sampleAtRelative(0.0F).tangent,
               placement.transformDirection((winding[1] - winding[0]).normalized()));
    expectNear(spline.sampleAtRelative(1.0F).tangent,
               placement.transformDirection((winding[5] - winding[4]).normalized()));
}

TEST_F(SplineTest, TheRotationLooksAlongTheTangent) {
    Spline& spline = make(winding);
    // With the object turned, the check below holds only if rotation and tangent are given in the
    // same space.
    spline.transform().setLocalEulerAngles({0, 30, 10});
    for (const float relative : {0.0F, 0.2F, 0.5F, 0.9F, 1.0F}) {
        const engine::SplineSample at = spline.sampleAtRelative(relative);
        expectNear(at.rotation * Vector3::forward(), at.tangent);
    }
}

// Gives 0 for no point or one, since the loop starts at the second.
float polylineLength(const std::vector<Vector3>& points) {
    float length = 0.0F;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += Vector3::distance(points[i - 1], points[i]);
    }
    return length;
}

TEST_F(SplineTest, RepeatedOrSinglePointsGiveAFinitePlacement) {
    // No point, one point, the same point twice, and a repeated point at a corner. The first three
    // have a polyline of length 0, so the spline must measure 0 as well; the last has 4, which
    // allows up to 4.4.
    const std::vector<std::vector<Vector3>> cases{
        {}, {{1, 2, 3}}, {{1, 2, 3}, {1, 2, 3}}, {{0, 0, 0}, {0, 0, 2}, {0, 0, 2}, {2, 0, 2}}};
    for (const std::vector<Vector3>& points : cases) {
        SCOPED_TRACE(points.size());
        const Spline& spline = make(points);
        // A curve through the points is no shorter than the polyline and, with one bend, not much longer.
        const float polyline = polylineLength(points);
        EXPECT_GE(spline.length(), polyline - 1e-4F);
        EXPECT_LE(spline.length(), polyline * 1.1F + 1e-4F);
        for (const float relative : {0.0F, 0.5F, 1.0F}) {
            const engine::SplineSample at = spline.sampleAtRelative(relative);
            // The sum is finite only when each coordinate is, so one check covers all three.
            EXPECT_TRUE(std::isfinite(at.position.x + at.position.y + at.position.z));
            // A tangent of length 1 is required even where the points give no direction at all.
            EXPECT_NEAR(at.tangent.magnitude(), 1.0F, 1e-4F);
        }
        // Without points the sample lies at the origin of the object, which has not been moved
        // here.
        expectNear(spline.sampleAtRelative(1.0F).position, points.empty() ? Vector3::zero() : points.back());
    }
}

} // namespace
