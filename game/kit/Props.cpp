/*
 * Builds props by putting coloured primitives under an empty parent object. A whole prop gets its
 * root from `group` and its parts from `shape`, which adds a renderer with a mesh and a material.
 * Materials come from a cache shared by all callers, so changing one recolours every prop that
 * uses it. Positions, angles and scales are local to the parent.
 */
#include "game/kit/Props.h"

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

#include <map>
#include <tuple>

namespace game {

using engine::Color;
using engine::Vector3;

namespace {
// Low-poly steps for the round shapes: a set shows up to a few hundred of them (a bus queue of kids),
// and every triangle is drawn twice a frame, into the shadow map and onto the screen.
constexpr int roundSegments = 12;
constexpr int roundRings = 8;
constexpr float roundedBoxRadius = 0.1F;
constexpr int roundedBoxSteps = 2;
} // namespace

std::shared_ptr<engine::Material> Props::material(Color color) {
    // Keyed by the colour's bytes; materials live for the whole run like the shared assets they stand for.
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<engine::Material>> cache;
    // Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 128 and 0.2 gives 51.
    // Colours that round to the same four bytes share the material made for the first of them.
    const auto key =
        std::make_tuple(static_cast<int>(color.r * 255.0F + 0.5F), static_cast<int>(color.g * 255.0F + 0.5F),
                        static_cast<int>(color.b * 255.0F + 0.5F), static_cast<int>(color.a * 255.0F + 0.5F));
    auto& slot = cache[key];
    if (!slot) {
        slot = engine::Material::create("Flat", color);
        slot->transparent = color.a < 1.0F;
    }
    return slot;
}

std::shared_ptr<const engine::Mesh> Props::mesh(Shape shape) {
    switch (shape) {
    case Shape::Box:
        return engine::Meshes::box();
    case Shape::RoundedBox:
        return engine::Meshes::roundedBox(roundedBoxRadius, roundedBoxSteps);
    case Shape::Sphere:
        return engine::Meshes::sphere(roundSegments, roundRings);
    case Shape::Cylinder:
        return engine::Meshes::cylinder();
    case Shape::Capsule:
        return engine::Meshes::capsule(roundSegments, roundRings);
    case Shape::Cone:
        return engine::Meshes::cone();
    case Shape::Plane:
        return engine::Meshes::plane();
    }
    // Reached only for a value outside the enumerators above.
    return engine::Meshes::box();
}

engine::GameObject& Props::group(engine::Scene& scene, engine::Transform* parent, const char* name,
                                 Vector3 localPosition, Vector3 localEuler) {
    engine::GameObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(localPosition);
    o.transform().setLocalEulerAngles(localEuler);
    return o;
}

engine::GameObject& Props::shape(engine::Scene& scene, engine::Transform* parent, const char* name,
                                 Shape shape, Vector3 localPosition, Vector3 localScale, Color color,
                                 Vector3 localEuler) {
    engine::GameObject& o = group(scene, parent, name, localPosition, localEuler);
    // The scale sits on the part itself and would stretch anything parented to it, so parts belong
    // side by side under a `group`, as in `tree`.
    o.transform().setLocalScale(localScale);
    o.addComponent<engine::MeshRenderer>(mesh(shape), material(color));
    return o;
}

// Every offset and scale is multiplied by `size`, which keeps the proportions: at size 2 the
// trunk's centre is at height 1.6 and the cones' centres are at 4.8 and 6.8.
engine::GameObject& Props::tree(engine::Scene& scene, engine::Transform* parent, Vector3 at, float size,
                                Color crown) {
    engine::GameObject& root = group(scene, parent, "Tree", at);
    engine::Transform* t = &root.transform();
    shape(scene, t, "Trunk", Shape::Cylinder, {0, 0.8F * size, 0}, {0.35F * size, 0.8F * size, 0.35F * size},
          Color::hex(0x8A5A3C));
    shape(scene, t, "Crown", Shape::Cone, {0, 2.4F * size, 0}, {1.6F * size, 2.2F * size, 1.6F * size},
          crown);
    shape(scene, t, "CrownTop", Shape::Cone, {0, 3.4F * size, 0}, {1.1F * size, 1.6F * size, 1.1F * size},
          crown);
    return root;
}

engine::GameObject& Props::house(engine::Scene& scene, engine::Transform* parent, Vector3 at, Vector3 size,
                                 Color walls, Color roof) {
    engine::GameObject& root = group(scene, parent, "House", at);
    engine::Transform* t = &root.transform();
    box(scene, t, "Walls", {0, size.y * 0.5F, 0}, size, walls);
    const float roofTilt = 32.0F;
    // The slabs lean against each other over a ridge along x. With a size of {4, 3, 5} each is 3.1
    // deep and centred at z 1.3 either side; tilted by 32 degrees it covers about 2.63, so the
    // inner edges meet near z 0 and the outer ones pass the walls at 2.5 slightly.
    shape(scene, t, "RoofLeft", Shape::Box, {0, size.y + size.y * 0.18F, -size.z * 0.26F},
          {size.x * 1.08F, 0.25F, size.z * 0.62F}, roof, {-roofTilt, 0, 0});
    shape(scene, t, "RoofRight", Shape::Box, {0, size.y + size.y * 0.18F, size.z * 0.26F},
          {size.x * 1.08F, 0.25F, size.z * 0.62F}, roof, {roofTilt, 0, 0});
    // Door and windows are 0.06 thick and centred 0.02 outside the +x wall, so they stand out by
    // 0.05 and never share a plane with it.
    box(scene, t, "Door", {size.x * 0.5F + 0.02F, size.y * 0.22F, 0}, {0.06F, size.y * 0.44F, size.z * 0.18F},
        Color::hex(0x6B4430));
    box(scene, t, "Window", {size.x * 0.5F + 0.02F, size.y * 0.62F, size.z * 0.3F},
        {0.06F, size.y * 0.2F, size.z * 0.18F}, Color::hex(0xBFE6F5));
    box(scene, t, "Window", {size.x * 0.5F + 0.02F, size.y * 0.62F, -size.z * 0.3F},
        {0.06F, size.y * 0.2F, size.z * 0.18F}, Color::hex(0xBFE6F5));
    return root;
}

} // namespace game
