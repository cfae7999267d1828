/*
 * Swells meshes through a BulgeDeformer component and compares the outcome with geometry worked
 * out independently in the tests. The fixture builds an object with a renderer and a deformer and
 * wakes it, after which a test changes the factor or the shape and reads back the mesh that is
 * drawn. One group checks how vertices travel over several meshes and shapes, another checks
 * normals against the deformed triangles. The rest cover the revision counter, a factor set before
 * awake, and an object that has no renderer.
 */
#include "engine/deform/BulgeDeformer.h"

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::BulgeDeformer;
using engine::Mesh;
using engine::Meshes;
using engine::Vector3;
using Around = BulgeDeformer::Around;
using testing_support::GameHarness;

class BulgeDeformerTest : public ::testing::Test {
protected:
    // The renderer goes on before the deformer, and awakePending() comes last, because the
    // deformer takes its mesh from the renderer when it awakes. The returned reference and the
    // renderer pointer belong to objects in the harness's scene. A second call in the same test
    // adds another object and points renderer at the newer one.
    BulgeDeformer& bulge(std::shared_ptr<const Mesh> mesh, BulgeDeformer::Shape shape) {
        auto& object = harness.scene().createObject("Bus");
        renderer = &object.addComponent<engine::MeshRenderer>(std::move(mesh));
        auto& deformer = object.addComponent<BulgeDeformer>(shape);
        harness.scene().awakePending();
        return deformer;
    }

    GameHarness harness{GameHarness::Options{.buildGame = false}};
    engine::MeshRenderer* renderer = nullptr;
};

// The offset from the centre, or from the axis, and the height along the axis (zero about a point).
struct Placement {
    Vector3 offset;
    float along = 0.0F;
    float distance() const { return offset.magnitude(); }
};

// Splits a position into the part the bulge may change (offset) and the part it must keep (along).
// The split holds only for a unit axis. With an axis of (0, 0, 2), a vertex at z = 0.5 would get
// along = 1 and an offset of 0.5 - 2 = -1.5 in z instead of 0, so callers pass the shape read back
// from the deformer and not the one they gave it.
Placement placement(const BulgeDeformer::Shape& shape, Vector3 position) {
    const Vector3 fromCentre = position - shape.centre;
    if (shape.around == Around::Point) {
        return {fromCentre};
    }
    const float along = Vector3::dot(fromCentre, shape.axis);
    return {fromCentre - shape.axis * along, along};
}

TEST_F(BulgeDeformerTest, FactorZeroLeavesTheMeshExactlyAsItWas) {
    const auto shared = Meshes::sphere();
    // Copies taken before the deformer exists, so a write into the shared sphere would show up as
    // a difference and not change both sides of the comparison.
    const std::vector<Vector3> positions = shared->positions();
    const std::vector<Vector3> normals = shared->normals();
    BulgeDeformer& deformer = bulge(shared, {});

    // An assertion and not an expectation, since the lines below dereference the mesh.
    ASSERT_TRUE(deformer.deformed());
    EXPECT_EQ(renderer->mesh(), deformer.deformed());
    EXPECT_NE(renderer->mesh()->id(), shared->id()) << "the renderer draws a copy of its own";
    EXPECT_EQ(renderer->mesh()->positions(), positions);

    deformer.setFactor(0.3F);
    EXPECT_NE(renderer->mesh()->positions(), positions);
    EXPECT_EQ(shared->positions(), positions) << "the shared sphere is never touched";

    // The comparisons after this are exact. Going back to 0 therefore has to restore the original
    // values, as undoing the 0.3 swell by arithmetic would leave rounding errors.
    deformer.setFactor(0.0F);
    EXPECT_EQ(renderer->mesh()->positions(), positions);
    EXPECT_EQ(renderer->mesh()->normals(), normals);
    EXPECT_EQ(renderer->mesh()->bounds().extents, shared->bounds().extents);
}

// In the parameterised suite the name becomes part of the test's name, where GoogleTest takes only
// letters, digits and underscores. The cases in NormalsFollowTheSwollenSurface use spaces because
// their names appear only in messages.
struct SwellCase {
    std::string name;
    std::shared_ptr<const Mesh> mesh;
    BulgeDeformer::Shape shape;
};

std::ostream& operator<<(std::ostream& out, const SwellCase& c) {
    return out << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class BulgeSwellTest : public BulgeDeformerTest, public ::testing::WithParamInterface<SwellCase> {};

// Outwards along each vertex's own direction, further for each larger factor, nothing beyond the
// radius, and unit normals throughout.
TEST_P(BulgeSwellTest, PositiveFactorsMoveVerticesOutwardsMonotonically) {
    const SwellCase& c = GetParam();
    BulgeDeformer& deformer = bulge(c.mesh, c.shape);
    const std::vector<Vector3>& original = c.mesh->positions();
    // Read back from the deformer, whose axis is the one placement() can use; the axes in the
    // cases are not of unit length.
    const BulgeDeformer::Shape& shape = deformer.shape();

    // Starts as the undeformed mesh, so the first factor is measured against no bulge at all, and
    // later ones against the factor before. That only makes sense while the factors in the loop
    // ascend.
    std::vector<Vector3> before = original;
    for (const float factor : {0.05F, 0.1F, 0.2F, 0.4F}) {
        deformer.setFactor(factor);
        const auto& now = deformer.deformed()->positions();
        const auto& normals = deformer.deformed()->normals();
        int swelled = 0;
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Placement at = placement(shape, now[i]);
            const Placement was = placement(shape, before[i]);
            const Placement first = placement(shape, original[i]);
            EXPECT_GE(at.distance() + 1e-6F, was.distance()) << "vertex " << i << " at factor " << factor;
            // The bulge about an axis pushes straight away from it, so the height along the axis
            // stays put. About a point both heights are 0 and this holds trivially.
            EXPECT_NEAR(at.along, first.along, 1e-5F) << "vertex " << i;
            // A vertex on the centre or the axis has no direction to keep, and normalising its
            // offset would mean nothing.
            if (first.distance() > 1e-4F) {
                // The cross product of two unit vectors is as long as the sine of the angle
                // between them, so this allows a turn of about 0.006 degrees.
                const Vector3 turn = Vector3::cross(first.offset.normalized(), at.offset.normalized());
                EXPECT_LT(turn.magnitude(), 1e-4F) << "vertex " << i << " left its own direction";
            }
            // The radius means two things. About a point it limits the distance from the centre;
            // about an axis it limits the height along that axis, however far away the vertex is.
            // With a radius of 0.9, a vertex at height 1.0 must stay still even close to the axis.
            const float reach = shape.around == Around::Point ? first.distance() : std::abs(first.along);
            const bool outside = reach >= shape.radius;
            if (outside) {
                EXPECT_EQ(now[i], original[i]) << "vertex " << i << " lies beyond the radius";
            }
            // Counts real movement, well above the 1e-6 slack given to rounding. Without it a
            // deformer that moved nothing would pass the other checks.
            swelled += at.distance() > was.distance() + 1e-4F ? 1 : 0;
            EXPECT_NEAR(normals[i].magnitude(), 1.0F, 1e-5F) << "vertex " << i;
        }
        EXPECT_GT(swelled, 0) << "at factor " << factor;
        before = now;
    }
}

// The two axes are 2 and about 1.02 long, so these cases also depend on the deformer normalising
// what it is given.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BulgeSwellTest,
    ::testing::Values(
        SwellCase{"sphere_about_a_point", Meshes::sphere(), {Around::Point, {0.2F, 0.1F, 0.0F}, {}, 0.6F}},
        SwellCase{"box_about_its_long_axis", Meshes::box(), {Around::Axis, {}, {0.0F, 0.0F, 2.0F}, 0.8F}},
        SwellCase{"cylinder_about_a_tilted_axis",
                  Meshes::cylinder(),
                  {Around::Axis, {0.0F, 0.3F, 0.0F}, {0.2F, 1.0F, 0.0F}, 0.9F}},
        SwellCase{"plane_about_a_point", Meshes::plane(), {Around::Point, {1.0F, 0.0F, -2.0F}, {}, 3.0F}}),
    [](const ::testing::TestParamInfo<SwellCase>& param) { return param.param.name; });

// The deformed normals agree with the normals of the deformed triangles, which the undeformed ones do
// not: a deformer that moved vertices and kept their normals would fail here.
TEST_F(BulgeDeformerTest, NormalsFollowTheSwollenSurface) {
    const std::vector<SwellCase> cases{
        {"sphere about a point", Meshes::sphere(48, 32), {Around::Point, {0.3F, 0.2F, 0.0F}, {}, 0.7F}},
        {"plane about a point above it", Meshes::plane(40), {Around::Point, {0.0F, 2.0F, 0.0F}, {}, 3.0F}},
        {"sphere about an axis",
         Meshes::sphere(48, 32),
         {Around::Axis, {0.1F, 0.0F, 0.0F}, {0.3F, 1.0F, 0.2F}, 0.6F}},
    };
    for (const SwellCase& c : cases) {
        BulgeDeformer& deformer = bulge(c.mesh, c.shape);
        deformer.setFactor(1.0F);
        const Mesh& swollen = *deformer.deformed();
        // Only positions and triangles are handed over, so the new mesh has to work out its
        // normals from the swollen triangles. Indices are kept, which lets vertex i be compared
        // across the three meshes.
        Mesh::Data facets;
        facets.positions = swollen.positions();
        facets.indices = swollen.indices();
        const auto faceted = Mesh::create("faceted", std::move(facets));
        float worstKept = 1.0F;
        for (std::size_t i = 0; i < swollen.vertexCount(); ++i) {
            if (const Vector3 p = c.mesh->positions()[i]; p.x == 0.0F && p.z == 0.0F) {
                continue; // a sphere's poles have too few triangles to tell their normal
            }
            const Vector3 facing = faceted->normals()[i];
            // A dot product of 0.99 between unit normals is an angle of about 8 degrees, which
            // leaves room for the coarseness of flat triangles.
            EXPECT_GT(Vector3::dot(swollen.normals()[i], facing), 0.99F) << c.name << " vertex " << i;
            worstKept = std::min(worstKept, Vector3::dot(c.mesh->normals()[i], facing));
        }
        // At least one original normal must be more than about 18 degrees off the swollen surface;
        // otherwise unchanged normals could pass the check above too.
        EXPECT_LT(worstKept, 0.95F) << c.name << ": the bulge is too weak to tell";
    }
}

TEST_F(BulgeDeformerTest, RevisionMovesOnlyWhenTheMeshChanges) {
    BulgeDeformer& deformer = bulge(Meshes::capsule(), {});
    // Held by reference through the whole test: the deformer rewrites this one mesh in place, and
    // the revision is what tells that its contents changed.
    const Mesh& drawn = *deformer.deformed();
    const std::uint64_t start = drawn.revision();

    deformer.setFactor(0.0F);
    EXPECT_EQ(drawn.revision(), start);
    deformer.setShape({Around::Axis, {}, Vector3::up(), 2.0F});
    EXPECT_EQ(drawn.revision(), start) << "a new shape at factor 0 changes nothing";

    deformer.setFactor(0.1F);
    EXPECT_EQ(drawn.revision(), start + 1);
    deformer.setFactor(0.1F);
    harness.frames(3);
    EXPECT_EQ(drawn.revision(), start + 1) << "setting the same factor every frame uploads nothing";

    // The factor is still 0.1 here, so unlike the earlier change of shape this one alters the
    // vertices and counts as one revision.
    deformer.setShape({Around::Point, {}, Vector3::up(), 2.0F});
    EXPECT_EQ(drawn.revision(), start + 2);
    deformer.setFactor(0.0F);
    EXPECT_EQ(drawn.revision(), start + 3);
    EXPECT_EQ(deformer.original()->revision(), 0U);
}

TEST_F(BulgeDeformerTest, AFactorSetBeforeAwakeSwellsAtAwake) {
    auto& object = harness.scene().createObject("Bus");
    object.addComponent<engine::MeshRenderer>(Meshes::box());
    auto& deformer = object.addComponent<BulgeDeformer>(BulgeDeformer::Shape{});
    // There is no mesh to deform yet, so the factor has to be remembered and applied when
    // awakePending() runs.
    deformer.setFactor(0.1F);
    harness.scene().awakePending();

    ASSERT_TRUE(deformer.deformed());
    EXPECT_NE(deformer.deformed()->positions(), Meshes::box()->positions());
    EXPECT_GT(deformer.deformed()->bounds().extents.x, Meshes::box()->bounds().extents.x);
}

TEST_F(BulgeDeformerTest, WithoutAMeshItSwellsNothingAndSays) {
    // Created before the component, so that messages from its construction and its awakening are
    // both caught.
    engine::test::LogCapture log;
    auto& object = harness.scene().createObject("Empty");
    BulgeDeformer::Shape tiny;
    tiny.radius = 0.0F;
    auto& deformer = object.addComponent<BulgeDeformer>(tiny);
    harness.scene().awakePending();
    // Must do nothing without a mesh, and the counts of 1 below show that it does not repeat the
    // messages either.
    deformer.setFactor(0.2F);

    EXPECT_FALSE(deformer.deformed());
    EXPECT_EQ(log.count("no mesh renderer"), 1);
    EXPECT_EQ(log.count("too small"), 1);
    // A radius of 0 is replaced by a positive one and not merely reported.
    EXPECT_GT(deformer.shape().radius, 0.0F);
}

} // namespace
