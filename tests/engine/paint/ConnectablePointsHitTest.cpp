/*
 * Moves the brush over a flat plane and compares the painted texels with the geometry of its path.
 * The parameterised test measures how far each texel's centre lies from the path in the world,
 * expecting paint close to it and none beyond the radius. The join tests read single texels
 * between two points to learn whether the brush connected them, depending on the handle, on ended
 * strokes and on previews.
 */
#include "engine/paint/ConnectablePointsHit.h"

#include "engine/render/Meshes.h"
#include "tests/engine/paint/PaintScene.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using paint_test::distanceToSegment;

// Over 10 units this makes a texel about 0.08 units wide at scale one, so the smallest radius
// used, 0.3, still spans nearly four texels.
constexpr int texels = 128;

// The radius is in world units, unlike the path. Path points beyond 5 or -5 lie off the plane,
// which lets a stroke enter and leave over its edges.
struct StrokeCase {
    std::string name;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
    float radius;
    std::vector<Vector2> path; // on the 10 x 10 plane, local x and z, one point a frame
};

// gtest finds this by argument lookup and prints the name of a failing case instead of its raw
// bytes.
void PrintTo(const StrokeCase& c, std::ostream* out) {
    *out << c.name;
}

class StrokeTest : public ::testing::TestWithParam<StrokeCase> {
protected:
    // Where texel (x, y) of the plane's texture lies in the world.
    Vector3 texelPoint(const engine::PaintableTexture& board, int x, int y) const {
        // Half a texel is added to reach the centre: texel 0 gives u = 0.5 / 128 = 0.0039 and so
        // local x = -4.96, just inside the edge at -5.
        const float u = (static_cast<float>(x) + 0.5F) / texels;
        const float v = (static_cast<float>(y) + 0.5F) / texels;
        return board.transform().transformPoint({(u - 0.5F) * 10.0F, 0.0F, (v - 0.5F) * 10.0F});
    }

    paint_test::PaintScene paint;
};

// Stamps half a radius apart cover everything within sqrt(1 - 1/16) of a radius of the path.
constexpr float surelyCovered = 0.96F;

TEST_P(StrokeTest, PaintsTheTexelsUnderThePathAndNoOthers) {
    const StrokeCase& c = GetParam();
    auto& board = paint.addSurface("Board", engine::Meshes::plane(), texels, c.position, c.euler, c.scale);
    paint.brush().brush.radius = c.radius;
    std::vector<Vector3> path;
    for (const Vector2 p : c.path) {
        path.push_back(board.transform().transformPoint({p.x, 0.0F, p.y}));
        paint.pointAt(path.back());
    }
    const auto pixels = board.texture()->pixels();
    int painted = 0;
    for (int y = 0; y < texels; ++y) {
        for (int x = 0; x < texels; ++x) {
            const Vector3 at = texelPoint(board, x, y);
            // A segment from the first point to itself gives the plain distance to that point, so
            // a path of a single point works as well.
            float nearest = distanceToSegment(at, path.front(), path.front());
            for (std::size_t i = 1; i < path.size(); ++i) {
                nearest = std::min(nearest, distanceToSegment(at, path[i - 1], path[i]));
            }
            const engine::Color32 texel = pixels[static_cast<std::size_t>(y * texels + x)];
            painted += texel.a == 255 ? 1 : 0;
            // Midway between stamps half a radius apart, the nearest centre is a quarter radius
            // away along the path, which leaves sqrt(1 - 1/16) = 0.968 radii to the side. Texels
            // between 0.96 and 1.001 radii are not judged, because paint may or may not reach
            // them.
            if (nearest <= surelyCovered * c.radius) {
                ASSERT_EQ(texel.a, 255) << "gap at texel " << x << ", " << y;
            } else if (nearest > c.radius * 1.001F) {
                ASSERT_EQ(texel.a, 0) << "stray paint at texel " << x << ", " << y;
            }
        }
    }
    // Catches a path that misses the board altogether, for which the checks above would hold with
    // nothing painted.
    EXPECT_GT(painted, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StrokeTest,
    ::testing::Values(
        StrokeCase{"SlowStrokeOnAFlatPlane",
                   {},
                   {},
                   Vector3::one(),
                   0.4F,
                   {{-3, -3}, {-2.8F, -2.9F}, {-2.6F, -2.7F}}},
        StrokeCase{"FastStrokeInOneFrame", {}, {}, Vector3::one(), 0.3F, {{-4, -4}, {4, 3}}},
        StrokeCase{
            "ZigZagOffTheEdges", {}, {}, Vector3::one(), 0.5F, {{-6, 0}, {0, 4.8F}, {2, -5.5F}, {6, 6}}},
        StrokeCase{"RotatedAndStretchedBoard",
                   {1.0F, 2.0F, 3.0F},
                   {-90.0F, 90.0F, 0.0F},
                   {1.2F, 1.0F, 0.8F},
                   0.35F,
                   {{-4, 1}, {3, -2}, {3.5F, 4}}}),
    [](const ::testing::TestParamInfo<StrokeCase>& testCase) { return testCase.param.name; });

class StrokeJoinTest : public ::testing::Test {
protected:
    // The radius is small against the gaps between the points, so a texel midway is painted only
    // if the brush joins them.
    void SetUp() override { paint.brush().brush.radius = 0.3F; }

    // Alpha of the texel under a point on the plane (local x and z).
    int alphaAt(Vector2 p) {
        // Moves -5..5 to 0..1, so the origin falls on texel 64. Both coordinates must stay below
        // 5, since 5 gives u = 1 and index 128, one past the last texel.
        const float u = p.x / 10.0F + 0.5F;
        const float v = p.y / 10.0F + 0.5F;
        return board.texture()->getPixel(static_cast<int>(u * texels), static_cast<int>(v * texels)).a;
    }

    paint_test::PaintScene paint;
    engine::PaintableTexture& board = paint.addSurface("Board", engine::Meshes::plane(), texels);
};

TEST_F(StrokeJoinTest, AnotherHandleOrAnEndedStrokeStartsAfresh) {
    auto& other = paint.scene().createObject("Other finger");
    paint.pointAt({-3.0F, 0.0F, 0.0F});
    // The origin lies midway between this point and the last one, so a join across handles would
    // paint it.
    paint.pointAt({3.0F, 0.0F, 0.0F}, &other);
    EXPECT_EQ(alphaAt({0.0F, 0.0F}), 0) << "two handles are two strokes";

    // The brush stands as its own handle here, just as pointAt uses it when no handle is given.
    paint.brush().endStroke(paint.brush());
    paint.pointAt({-3.0F, 0.0F, 3.0F});
    EXPECT_EQ(alphaAt({-1.5F, 1.5F}), 0) << "an ended stroke does not join the next point";

    paint.pointAt({3.0F, 0.0F, -3.0F}, &other);
    // Midway between the other handle's points at z = 0 and z = -3, and 1.5 units from both, so a
    // stamp alone cannot reach it.
    EXPECT_EQ(alphaAt({3.0F, -1.5F}), 255) << "the other handle's stroke went on";
}

TEST_F(StrokeJoinTest, APreviewShowsForOneFrameAndIsNeverCounted) {
    paint.pointAt({-2.0F, 0.0F, 0.0F});
    const engine::ChannelCounts painted = board.counts();
    // Submitted under the same handle as the stroke, so the preview flag alone must keep it from
    // being joined.
    paint.brush().submitPoint({.preview = true, .position = {2.0F, 0.0F, 0.0F}, .rotation = {}},
                              paint.brush());
    paint.harness.frame();
    EXPECT_EQ(alphaAt({2.0F, 0.0F}), 255);
    EXPECT_EQ(board.counts(), painted);

    paint.pointAt({-2.0F, 0.0F, 0.5F});
    EXPECT_EQ(alphaAt({2.0F, 0.0F}), 0) << "taken back the next frame";
    EXPECT_EQ(alphaAt({0.0F, 0.0F}), 0) << "a preview is not part of the stroke";
    // A recount of the pixels shows that the running counts still agree after the preview was
    // taken back.
    EXPECT_EQ(board.counts(), engine::ChannelCounts::of(*board.texture()));
}

} // namespace
