/*
 * Checks that paint lands at the right place in a mesh's texture and heeds the way a surface
 * faces. On a range of engine meshes a tiny stamp goes to the middle of two triangles, and the
 * mean position of the painted texels is held against the triangles' texture coordinates. A
 * hand-made card with two sides then shows how the brush's angle limit decides whether the far
 * side is painted too.
 */
#include "engine/paint/PaintSurface.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Meshes.h"
#include "tests/engine/paint/PaintScene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

// Fine enough that a stamp confined to one small triangle still covers the five texels the test
// asks for.
constexpr int texels = 512;

// The mesh is given as a function, so it is built when its test runs and not while the suite is
// being registered.
struct MeshCase {
    std::string name;
    std::function<std::shared_ptr<const Mesh>()> mesh;
};

void PrintTo(const MeshCase& c, std::ostream* out) {
    *out << c.name;
}

class MeshMappingTest : public ::testing::TestWithParam<MeshCase> {
protected:
    paint_test::PaintScene paint;
};

// A small stamp in the middle of one triangle of a turned and stretched mesh lands on that
// triangle's own place in the texture.
TEST_P(MeshMappingTest, AStampLandsWhereTheTrianglesTextureCoordinatesSay) {
    const auto mesh = GetParam().mesh();
    auto& surface = paint.addSurface("Shape", mesh, texels, {2.0F, -1.0F, 4.0F}, {30.0F, -50.0F, 10.0F},
                                     {2.0F, 3.0F, 1.5F});
    const auto& transform = surface.transform();
    // Picks two triangles well apart by whole number division: a mesh of 2 gives triangles 0 and
    // 1, a mesh of 12 gives 2 and 7.
    for (const std::size_t triangle : {mesh->triangleCount() / 5, mesh->triangleCount() * 3 / 5}) {
        SCOPED_TRACE(triangle);
        std::array<Vector3, 3> corners;
        Vector2 uvMiddle;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t vertex = mesh->indices()[triangle * 3 + k];
            corners[k] = transform.transformPoint(mesh->positions()[vertex]);
            // Texture coordinates vary linearly over a triangle, so the mean of the corners'
            // coordinates belongs to the mean of their positions, however the mesh is turned or
            // stretched.
            uvMiddle += mesh->uvs()[vertex] / 3.0F;
        }
        const Vector3 middle = (corners[0] + corners[1] + corners[2]) / 3.0F;
        // Half the way from the middle to the nearest side keeps the stamp on this triangle.
        float toSide = INFINITY;
        for (std::size_t k = 0; k < 3; ++k) {
            toSide =
                std::min(toSide, paint_test::distanceToSegment(middle, corners[k], corners[(k + 1) % 3]));
        }
        // Removes the previous triangle's stamp, which would otherwise pull the mean towards it.
        surface.clear({0, 0, 0, 0});
        paint.brush().brush.radius = 0.5F * toSide;
        paint.pointAt(middle);
        // Keeps the next triangle's point from being joined to this one by a line of paint.
        paint.brush().endStroke(paint.brush());

        Vector2 sum;
        int painted = 0;
        const auto pixels = surface.texture()->pixels();
        for (int i = 0; i < texels * texels; ++i) {
            if (pixels[static_cast<std::size_t>(i)].a == 255) {
                // Turns the index into a column and a row and takes the texel's centre: i = 1025
                // is column 1 of row 2 and adds (1.5, 2.5).
                sum += Vector2{static_cast<float>(i % texels) + 0.5F, static_cast<float>(i / texels) + 0.5F};
                ++painted;
            }
        }
        ASSERT_GE(painted, 5);
        // The round stamp becomes an ellipse in the texture but keeps its centre, so the mean of
        // its texels marks where the middle of the triangle went.
        const Vector2 mean = sum / static_cast<float>(painted);
        EXPECT_NEAR(mean.x, uvMiddle.x * texels, 1.0F);
        EXPECT_NEAR(mean.y, uvMiddle.y * texels, 1.0F);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, MeshMappingTest,
    ::testing::Values(MeshCase{"Plane", [] { return engine::Meshes::plane(); }},
                      MeshCase{"Quad", [] { return engine::Meshes::quad(); }},
                      MeshCase{"Box", [] { return engine::Meshes::box(); }},
                      MeshCase{"RoundedBox", [] { return engine::Meshes::roundedBox(); }},
                      MeshCase{"Sphere", [] { return engine::Meshes::sphere(); }},
                      MeshCase{"Cylinder", [] { return engine::Meshes::cylinder(); }},
                      MeshCase{"Cone", [] { return engine::Meshes::cone(); }},
                      MeshCase{"Capsule", [] { return engine::Meshes::capsule(); }}),
    [](const ::testing::TestParamInfo<MeshCase>& testCase) { return testCase.param.name; });

// A thin card: its top faces up and uses the left half of the texture, its bottom faces down and
// uses the right half.
std::shared_ptr<const Mesh> twoSidedCard() {
    Mesh::Data data;
    // The top comes first and gets vertices 0 to 3, the bottom gets 4 to 7; the indices below rely
    // on this order.
    for (const float y : {0.0F, -0.1F}) {
        const float u = y < 0.0F ? 0.5F : 0.0F;
        data.positions.insert(data.positions.end(), {{-1, y, -1}, {-1, y, 1}, {1, y, 1}, {1, y, -1}});
        data.uvs.insert(data.uvs.end(), {{u, 0}, {u, 1}, {u + 0.5F, 1}, {u + 0.5F, 0}});
    }
    // The bottom's triangles run the other way round, 4 6 5 against 0 1 2, which makes them face
    // down.
    data.indices = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
    return Mesh::create("card", std::move(data));
}

TEST(PaintFacingTest, AnAngleLimitSparesSurfacesTurnedAwayFromTheBrush) {
    for (const float limit : {90.0F, 180.0F}) {
        SCOPED_TRACE(limit);
        paint_test::PaintScene paint;
        auto& card = paint.addSurface("Card", twoSidedCard(), 32);
        paint.brush().brush.radius = 0.3F;
        paint.brush().brush.maximumAngle = limit;
        // A quarter turn about x points the brush straight down. It is 0.05 above the top and 0.15
        // above the bottom, both within the radius of 0.3, so only the angle limit can spare the
        // bottom.
        paint.brush().submitPoint(
            {.position = {0.0F, 0.05F, 0.0F}, .rotation = engine::Quaternion::euler({90, 0, 0})},
            paint.brush());
        paint.harness.frame();
        // Texels 8 and 24 of 32 lie at u = 0.27 and 0.77, near the middle of the left and right
        // halves, and both map to x = 0.06 on the card, under the brush.
        EXPECT_EQ(card.texture()->getPixel(8, 16).a, 255) << "top";
        EXPECT_EQ(card.texture()->getPixel(24, 16).a, limit < 180.0F ? 0 : 255) << "bottom";
    }
}

} // namespace
