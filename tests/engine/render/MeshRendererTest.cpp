/*
 * Checks how a mesh renderer shares or copies its materials, when it is listed for drawing, and
 * how its world bounds are found. Renderers start out with the shared paint and trim; asking for
 * material() or materials() swaps a shared entry for the renderer's own copy, while the shared
 * accessors leave entries as they are. The tests tell the two apart by pointer identity.
 * Visibility is read from the scene's RenderWorld list, which changes as soon as a component or a
 * parent object is switched off.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderWorld.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using testing_support::GameHarness;

class MeshRendererTest : public ::testing::Test {
protected:
    // The object is awakened before it is returned, so a test can look for it in the render world
    // without running a frame.
    MeshRenderer& makeRenderer(const std::string& name, std::vector<std::shared_ptr<Material>> list) {
        auto& renderer = scene().createObject(name).addComponent<MeshRenderer>(engine::Meshes::box());
        renderer.setMaterials(std::move(list));
        scene().awakePending();
        return renderer;
    }
    engine::Scene& scene() { return harness.scene(); }
    bool drawn(const MeshRenderer& r) {
        const auto& list = scene().system<engine::RenderWorld>().meshRenderers();
        // Compares addresses, so two renderers with equal settings are still told apart.
        return std::find(list.begin(), list.end(), &r) != list.end();
    }

    GameHarness harness{GameHarness::Options{.buildGame = false}};
    std::shared_ptr<Material> paint = Material::create("paint", Color::white());
    std::shared_ptr<Material> trim = Material::create("trim", Color::black());
};

TEST_F(MeshRendererTest, ChangingOwnCopiesLeavesTheSharedMaterialsAlone) {
    MeshRenderer& first = makeRenderer("first", {paint, trim});
    MeshRenderer& second = makeRenderer("second", {paint, trim});

    // This call makes the copies and puts them into the renderer. Writing through the returned
    // pointers therefore changes what this renderer draws and nothing that others share.
    const auto own = first.materials();
    ASSERT_EQ(own.size(), 2U);
    own[0]->color = Color(1, 0, 0);
    own[1]->mainTextureOffset = {0.0F, -0.5F};

    EXPECT_EQ(paint->color, Color::white());
    EXPECT_EQ(trim->mainTextureOffset, engine::Vector2(0.0F, 0.0F));
    // The second renderer still holds the very same shared object.
    EXPECT_EQ(second.sharedMaterials()[0], paint);
    EXPECT_EQ(first.sharedMaterials()[0], own[0]); // the renderer now draws with its copy
    EXPECT_EQ(first.materials(), own);             // copied once only
    EXPECT_EQ(first.material(), own[0]);
    EXPECT_EQ(own[0]->name, "paint (Instance)");
}

TEST_F(MeshRendererTest, WritingTheListBackKeepsItsOwnCopies) {
    MeshRenderer& renderer = makeRenderer("car", {paint, trim});
    auto list = renderer.materials();
    const auto ownPaint = list[0];
    list[1] = trim; // a shared material put back in a slot
    renderer.setMaterials(list);
    // The renderer knows its own copy when it is handed back and does not copy it again. The slot
    // with the shared trim counts as shared once more, so the next materials() call has to copy
    // that one.
    EXPECT_EQ(renderer.sharedMaterials()[0], ownPaint);
    EXPECT_EQ(renderer.sharedMaterials()[1], trim);

    const auto again = renderer.materials();
    EXPECT_EQ(again[0], ownPaint);
    EXPECT_NE(again[1], trim);
    again[1]->color = Color(0, 0, 1);
    EXPECT_EQ(trim->color, Color::black());
}

TEST_F(MeshRendererTest, SharedSlotsCanBeReplacedOneByOne) {
    MeshRenderer& renderer = makeRenderer("bridge", {paint, paint, paint});
    const auto river = Material::create("river");
    std::vector<std::string> lines;
    engine::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    renderer.setSharedMaterial(2, river);
    // Three materials make slots 0 to 2 valid. The index just past the end and the negative one
    // change nothing and log one line each.
    renderer.setSharedMaterial(3, river);
    renderer.setSharedMaterial(-1, river);
    engine::Log::setSink({});

    EXPECT_EQ(renderer.sharedMaterials(), (std::vector<std::shared_ptr<Material>>{paint, paint, river}));
    EXPECT_EQ(renderer.materialForSubMesh(2), river.get());
    // Asking for a slot past the end gives null, without adding a slot.
    EXPECT_EQ(renderer.materialForSubMesh(3), nullptr);
    EXPECT_EQ(lines.size(), 2U);
    river->color = Color(0, 1, 0); // a shared material shows its change on the renderer
    EXPECT_EQ(renderer.sharedMaterials()[2]->color, Color(0, 1, 0));
}

TEST_F(MeshRendererTest, NoMaterialToCopyIsLoggedNotFatal) {
    MeshRenderer& renderer = makeRenderer("bare", {});
    std::vector<std::string> lines;
    engine::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(renderer.material(), nullptr);
    engine::Log::setSink({});
    // The sink is already reset here, so the single line counted below belongs to material()
    // alone.
    EXPECT_TRUE(renderer.materials().empty());
    EXPECT_EQ(lines.size(), 1U);
}

TEST_F(MeshRendererTest, OnlyEnabledRenderersOnActiveObjectsAreDrawn) {
    MeshRenderer& renderer = makeRenderer("plank", {paint});
    EXPECT_TRUE(drawn(renderer));
    renderer.setEnabled(false);
    EXPECT_FALSE(drawn(renderer));
    renderer.setEnabled(true);
    engine::GameObject& parent = scene().createObject("parent");
    renderer.transform().setParent(&parent.transform());
    // The renderer itself stays enabled; an inactive ancestor is enough to take it off the list.
    parent.setActive(false);
    EXPECT_FALSE(drawn(renderer));
    parent.setActive(true);
    EXPECT_TRUE(drawn(renderer));
    scene().destroy(parent);
    // Destruction is queued until this call, and it takes the child along with the parent. The
    // check then looks at the whole list, because the renderer reference must not be used any
    // more.
    scene().destroyPending();
    EXPECT_TRUE(scene().system<engine::RenderWorld>().meshRenderers().empty());
}

TEST_F(MeshRendererTest, WorldBoundsFollowTheTransform) {
    MeshRenderer& renderer = makeRenderer("crate", {paint});
    renderer.transform().setPosition({1.0F, 2.0F, 3.0F});
    renderer.transform().setEulerAngles({0.0F, 45.0F, 0.0F});
    renderer.transform().setLocalScale({2.0F, 1.0F, 2.0F});
    const engine::Bounds b = renderer.worldBounds();
    EXPECT_NEAR(engine::Vector3::distance(b.center, {1.0F, 2.0F, 3.0F}), 0.0F, 1e-5F);
    // After scaling, the unit box has half sizes 1, 0.5 and 1. A turn of 45 degrees about y makes
    // the half width cos 45 + sin 45 = 1.414 along both x and z, while the height keeps its 0.5.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0F), 1e-4F);
    EXPECT_NEAR(b.extents.y, 0.5F, 1e-5F);
    EXPECT_NEAR(b.extents.z, std::sqrt(2.0F), 1e-4F);
}

TEST(MaterialTest, LerpBlendsColourAndTexturePlacement) {
    const auto yellow = Material::create("yellow", Color(1, 1, 0));
    const auto red = Material::create("red", Color(1, 0, 0));
    red->mainTextureOffset = {0.0F, -1.0F};
    Material bus("bus");
    bus.lerp(*yellow, *red, 0.25F);
    // A quarter of the way from yellow to red lowers green from 1 to 0.75, and the offset goes a
    // quarter of the way to -1.
    EXPECT_EQ(bus.color, Color(1.0F, 0.75F, 0.0F));
    EXPECT_EQ(bus.mainTextureOffset, engine::Vector2(0.0F, -0.25F));
    bus.lerp(*yellow, *red, 3.0F);
    // A factor above 1 is held at 1; unclamped, green would end at -2. Blending leaves the name of
    // the target alone.
    EXPECT_EQ(bus.color, red->color);
    EXPECT_EQ(bus.name, "bus");
}

} // namespace
