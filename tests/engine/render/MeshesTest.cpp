/*
 * Checks the built-in primitive meshes against geometry worked out by hand, then the mesh cache
 * and the repair of bad mesh data. The table from shapes() pairs each primitive with its half
 * sizes and volume, and the parameterised tests run over that table to check normals, winding and
 * enclosed volume. The remaining tests stand alone and compare mesh pointers or count log lines.
 */
#include "engine/render/Meshes.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Mesh;
using engine::Meshes;
using engine::Vector3;
constexpr float pi = engine::Mathf::pi;

// One primitive with the values expected of it; extents are half sizes, as in the mesh's bounds.
struct Shape {
    std::string name;
    std::shared_ptr<const Mesh> mesh;
    Vector3 extents;
    float volume; // zero: an open surface
};

std::vector<Shape> shapes() {
    const float r = 0.1F;
    // Edge of the inner cube, 1 - 2 * 0.1 = 0.8. The rounded box is that cube plus six slabs on
    // its faces, twelve quarter cylinders along its edges and eight ball octants at its corners:
    // 0.512 + 0.384 + 0.075 + 0.004, about 0.976.
    const float core = 1.0F - 2.0F * r;
    return {
        {"box", Meshes::box(), {0.5F, 0.5F, 0.5F}, 1.0F},
        {"rounded box",
         Meshes::roundedBox(r, 4),
         {0.5F, 0.5F, 0.5F},
         core * core * core + 6.0F * r * core * core + 3.0F * pi * r * r * core +
             4.0F / 3.0F * pi * r * r * r},
        {"sphere", Meshes::sphere(), {0.5F, 0.5F, 0.5F}, pi / 6.0F},
        {"cylinder", Meshes::cylinder(), {0.5F, 1.0F, 0.5F}, pi * 0.25F * 2.0F},
        {"capsule", Meshes::capsule(), {0.5F, 1.0F, 0.5F}, pi * 0.25F + pi / 6.0F},
        {"cone", Meshes::cone(), {0.5F, 0.5F, 0.5F}, pi * 0.25F / 3.0F},
        {"plane", Meshes::plane(), {5.0F, 0.0F, 5.0F}, 0.0F},
        {"quad", Meshes::quad(), {0.5F, 0.5F, 0.0F}, 0.0F},
    };
}

// GoogleTest finds this by argument type, so it must stay in the namespace of Shape. Failures then
// show the name instead of raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class MeshesTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshesTest, NormalsAreUnitAndOutward) {
    const Mesh& mesh = *GetParam().mesh;
    ASSERT_GT(mesh.vertexCount(), 0U);
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        const Vector3 n = mesh.normals()[i];
        const Vector3 p = mesh.positions()[i];
        EXPECT_NEAR(n.magnitude(), 1.0F, 1e-4F) << "vertex " << i;
        // Every primitive is centred on the origin; the flat ones face a fixed way.
        if (GetParam().volume > 0.0F) {
            // The solids are convex and contain the origin, so an outward normal points to the
            // same side as the vertex itself. In a flat shape the product would be zero, which is
            // why those are left out.
            EXPECT_GT(Vector3::dot(n, p), 0.0F) << "vertex " << i;
        }
        const engine::Vector2 uv = mesh.uvs()[i];
        EXPECT_TRUE(uv.x >= 0.0F && uv.x <= 1.0F && uv.y >= 0.0F && uv.y <= 1.0F) << "vertex " << i;
    }
}

TEST_P(MeshesTest, WindingAgreesWithTheNormals) {
    const Mesh& mesh = *GetParam().mesh;
    const auto& p = mesh.positions();
    const auto& n = mesh.normals();
    const auto& idx = mesh.indices();
    ASSERT_GT(mesh.triangleCount(), 0U);
    ASSERT_EQ(mesh.subMeshes().size(), 1U);
    // The single sub-mesh has to cover the whole index list, or part of the shape would not be
    // drawn.
    EXPECT_EQ(mesh.subMeshes()[0].indexCount, idx.size());
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        // These stop the test before an index past the end is used to read positions and normals.
        ASSERT_LT(idx[i], p.size());
        ASSERT_LT(idx[i + 1], p.size());
        ASSERT_LT(idx[i + 2], p.size());
        const Vector3 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
        const Vector3 vertexNormals = n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]];
        // The normals of the three corners are summed because on curved shapes they differ. The
        // comparison is strict, so a triangle without area fails too.
        EXPECT_GT(Vector3::dot(Vector3::cross(b - a, c - a), vertexNormals), 0.0F) << "triangle " << i / 3;
    }
}

// With every triangle wound outward and no holes, the enclosed volume comes out positive and close to
// the solid's; a missing cap or a flipped face would show.
TEST_P(MeshesTest, ClosedShapesEncloseTheirVolume) {
    const Shape& shape = GetParam();
    const Mesh& mesh = *shape.mesh;
    EXPECT_NEAR(mesh.bounds().center.magnitude(), 0.0F, 1e-5F);
    EXPECT_NEAR(Vector3::distance(mesh.bounds().extents, shape.extents), 0.0F, 1e-5F);
    // Open surfaces enclose nothing; for them the bounds checked above are enough.
    if (shape.volume == 0.0F) {
        return;
    }
    const auto& p = mesh.positions();
    const auto& idx = mesh.indices();
    float volume = 0.0F;
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        // Adds the signed volume of the tetrahedron between the origin and the triangle. For the
        // unit box each face gives 1 * 0.5 / 3 = 1/6, and six faces make 1; a flipped triangle
        // would subtract its share.
        volume += Vector3::dot(p[idx[i]], Vector3::cross(p[idx[i + 1]], p[idx[i + 2]])) / 6.0F;
    }
    // Flat triangles cut inside a curved surface, so round shapes come out slightly small; four
    // percent allows for that.
    EXPECT_NEAR(volume, shape.volume, shape.volume * 0.04F);
}

INSTANTIATE_TEST_SUITE_P(Primitives, MeshesTest, ::testing::ValuesIn(shapes()),
                         [](const ::testing::TestParamInfo<Shape>& shape) {
                             std::string name = shape.param.name;
                             // GoogleTest does not accept spaces in parameter names, so "rounded
                             // box" becomes "roundedbox".
                             std::erase(name, ' ');
                             return name;
                         });

TEST(MeshesCacheTest, EachShapeIsBuiltOncePerParameters) {
    // Shared pointers compare by address, so equality means the same mesh object and not just
    // equal data.
    EXPECT_EQ(Meshes::box(), Meshes::box());
    EXPECT_EQ(Meshes::sphere(12, 8), Meshes::sphere(12, 8));
    EXPECT_NE(Meshes::sphere(12, 8), Meshes::sphere(12, 10));
    EXPECT_NE(Meshes::sphere(12, 8)->id(), Meshes::sphere(12, 10)->id());
    EXPECT_EQ(Meshes::roundedBox(0.0F), Meshes::box());
}

TEST(MeshesCacheTest, ParametersOutOfRangeArePulledInWithALogLine) {
    std::vector<std::string> lines;
    engine::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    // Both arguments are too small and log a line each; the odd 5 below is raised to 6 with a
    // third line.
    const auto clamped = Meshes::sphere(1, 1);
    const auto odd = Meshes::capsule(8, 5);
    engine::Log::setSink({});
    // The corrected values also serve as the cache key, so the result is the very mesh a valid
    // call returns.
    EXPECT_EQ(clamped, Meshes::sphere(3, 2));
    EXPECT_EQ(odd, Meshes::capsule(8, 6));
    EXPECT_EQ(lines.size(), 3U);
}

TEST(MeshTest, BrokenDataIsRepairedAndLogged) {
    std::vector<std::string> lines;
    engine::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    Mesh::Data data;
    data.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    // Seven indices for three vertices: the last one starts an unfinished triangle, and the 7
    // points past the vertices. The second sub-mesh below also claims 30 indices where 3 are left.
    data.indices = {0, 1, 2, 0, 1, 7, 2};
    data.subMeshes = {{0, 3}, {3, 30}};
    const auto mesh = Mesh::create("broken", std::move(data));
    engine::Log::setSink({});

    EXPECT_EQ(lines.size(), 3U); // partial triangle, index past the vertices, sub-mesh range
    ASSERT_EQ(mesh->indices().size(), 6U);
    // Indices are unsigned, so a sum of zero means that each of the three is zero. The bad
    // triangle has collapsed to a point and the index count stays a multiple of three.
    EXPECT_EQ(mesh->indices()[3] + mesh->indices()[4] + mesh->indices()[5], 0U);
    EXPECT_EQ(mesh->subMeshes()[1].indexStart, 3U);
    EXPECT_EQ(mesh->subMeshes()[1].indexCount, 3U);
    // Normals come from the winding: clockwise seen from -z faces -z.
    for (const Vector3 n : mesh->normals()) {
        // The cross product of (0, 1, 0) and (1, 0, 0) is (0, 0, -1). The collapsed triangle has
        // no area and so does not bend the result.
        EXPECT_NEAR(Vector3::distance(n, Vector3::back()), 0.0F, 1e-5F);
    }
    // No texture coordinates were given, yet there must be one per vertex.
    EXPECT_EQ(mesh->uvs().size(), 3U);
}

} // namespace
