/*
 * Builds the children of the bus stop from primitive shapes, in two forms that share one figure. A
 * waiting child gets its own root with a moving body, a door sensor and a key; a seated child is
 * added to an existing seat with a kinematic body and its collider switched off. Both pass through
 * dress(), which hands the figure its skin and hair materials, all outfit variants and the head
 * renderer, so a child's look can change later without building anything.
 */
#include "game/minigames/commuters/KidModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/kit/Props.h"
#include "game/minigames/commuters/CommuterKid.h"
#include "game/minigames/commuters/CommuterKidInsideBus.h"
#include "game/minigames/commuters/KidCommuterCollider.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyModel.h"

#include <array>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

constexpr Vector3 keyAboveHead{0.0F, 1.35F, 0.0F};
constexpr float keySize = 0.6F;

struct Outfit {
    unsigned top;
    unsigned bottom;
    unsigned backpack;
    bool dress;
};

// characterType is filled in this order, so index 2 is the first variant with a dress. A row with
// dress set gets a skirt in the bottom colour, the others get shorts.
constexpr std::array<Outfit, 8> outfits{{
    {0xE5484D, 0x3B5A9A, 0xF2C14E, false},
    {0x4CAF50, 0x6B6E76, 0x3E8ED0, false},
    {0xF48FB1, 0xF48FB1, 0x8E6CCF, true},
    {0xFF9800, 0x2B3A67, 0x43A047, false},
    {0x64B5F6, 0x8D6E63, 0xE53935, false},
    {0xFFEB3B, 0xFFEB3B, 0x26A69A, true},
    {0x9C27B0, 0x37474F, 0xFFB300, false},
    {0x26C6DA, 0x5C6BC0, 0xEC407A, true},
}};

constexpr std::array<unsigned, 5> skins{0xF6D2B8, 0xE8B896, 0xC68B63, 0x9A6440, 0x6E4429};
constexpr std::array<unsigned, 6> hairs{0x2B1D14, 0x5A3A22, 0xA8662E, 0xE3C06B, 0x1E1E22, 0xB5462F};

// A sphere whose top and back are a second sub-mesh: the head's skin, then its hair.
std::shared_ptr<const engine::Mesh> headMesh() {
    // Built on the first call and shared by all later heads, which differ only in their materials.
    static const std::shared_ptr<const engine::Mesh> head = [] {
        const auto sphere = engine::Meshes::sphere(16, 12);
        engine::Mesh::Data data{sphere->positions(), sphere->normals(), sphere->uvs(), {}, {}};
        std::vector<std::uint32_t> skin;
        std::vector<std::uint32_t> hair;
        const auto& indices = sphere->indices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 middle = (data.positions[indices[i]] + data.positions[indices[i + 1]] +
                                    data.positions[indices[i + 2]]) /
                                   3.0F;
            // Sorted by the triangle's middle: one at y 0.2 is hair on any side, one at y 0 is
            // hair at z -0.2 but skin at z 0.2, and one at y -0.4 is skin even behind, which
            // leaves the lower back of the head bare.
            const bool isHair = middle.y > 0.12F || (middle.z < -0.05F && middle.y > -0.3F);
            auto& list = isHair ? hair : skin;
            list.insert(list.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                        indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
        // Each sub-mesh is one run of the index list, so the triangles are regrouped, skin first.
        // With 600 skin and 300 hair indices the ranges, as start and count, are 0, 600 and 600,
        // 300.
        data.indices = skin;
        data.indices.insert(data.indices.end(), hair.begin(), hair.end());
        data.subMeshes = {{0, static_cast<std::uint32_t>(skin.size())},
                          {static_cast<std::uint32_t>(skin.size()), static_cast<std::uint32_t>(hair.size())}};
        return engine::Mesh::create("KidHead", std::move(data));
    }();
    return head;
}

template <std::size_t N>
std::vector<std::shared_ptr<engine::Material>> palette(const std::array<unsigned, N>& hexes) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const unsigned hex : hexes) {
        materials.push_back(Props::material(Color::hex(hex)));
    }
    return materials;
}

GameObject& outfit(Scene& scene, Transform* figure, const Outfit& look) {
    GameObject& variant = Props::group(scene, figure, "Outfit");
    Transform* v = &variant.transform();
    const Color top = Color::hex(look.top);
    const Color bottom = Color::hex(look.bottom);
    for (const float side : {-0.09F, 0.09F}) {
        Props::shape(scene, v, "Arm", Shape::Capsule, {side * 2.6F, 0.52F, 0.02F}, {0.08F, 0.16F, 0.08F}, top,
                     {0, 0, side > 0 ? -12.0F : 12.0F});
    }
    if (look.dress) {
        Props::shape(scene, v, "Skirt", Shape::Cone, {0, 0.4F, 0}, {0.42F, 0.3F, 0.36F}, bottom);
    } else {
        Props::box(scene, v, "Shorts", {0, 0.33F, 0}, {0.32F, 0.14F, 0.22F}, bottom);
    }
    Props::shape(scene, v, "Torso", Shape::RoundedBox, {0, 0.52F, 0}, {0.34F, 0.32F, 0.24F}, top);
    Props::shape(scene, v, "Backpack", Shape::RoundedBox, {0, 0.55F, -0.16F}, {0.28F, 0.3F, 0.12F},
                 Color::hex(look.backpack));
    return variant;
}

GameObject& figure(Scene& scene, Transform& parent, CommuterFigure& kid) {
    GameObject& player = Props::group(scene, &parent, "Player");
    Transform* p = &player.transform();
    for (const Outfit& look : outfits) {
        // All variants stand in the same place on one figure, so it looks right only while a
        // single one is active. Legs, head and eyes are shared and stay outside them.
        kid.characterType.emplace_back(outfit(scene, p, look));
    }
    for (const float side : {-0.09F, 0.09F}) {
        Props::shape(scene, p, "Leg", Shape::Capsule, {side, 0.18F, 0}, {0.11F, 0.18F, 0.11F},
                     Color::hex(0x2F3440));
    }
    GameObject& head = scene.createObject("Head", p);
    head.transform().setLocalPosition({0, 0.88F, 0});
    head.transform().setLocalScale({0.42F, 0.42F, 0.42F});
    auto& headRenderer = head.addComponent<engine::MeshRenderer>(headMesh());
    // The order must match headMesh(): skin for the first sub-mesh, hair for the second.
    headRenderer.setMaterials({Props::material(Color::hex(skins[0])), Props::material(Color::hex(hairs[0]))});
    kid.characterHead = headRenderer;
    for (const float side : {-0.07F, 0.07F}) {
        Props::shape(scene, p, "Eye", Shape::Sphere, {side, 0.9F, 0.19F}, {0.05F, 0.06F, 0.03F},
                     Color::hex(0x1E1E22));
    }
    return player;
}

engine::CapsuleCollider& capsule(GameObject& body) {
    auto& shape = body.addComponent<engine::CapsuleCollider>();
    shape.setRadius(KidModel::radius);
    shape.setHeight(KidModel::height);
    // Centred at 1.1 * 0.5 = 0.55, so the capsule stands on the body's origin instead of sinking
    // halfway into the ground.
    shape.setCenter({0, KidModel::height * 0.5F, 0});
    return shape;
}

} // namespace

// Run once per child: figure() appends to characterType, so a second call would double the
// outfits.
void KidModel::dress(Scene& scene, CommuterFigure& kid) {
    kid.skinColor = palette(skins);
    kid.hairColor = palette(hairs);
    kid.player = figure(scene, kid.transform(), kid);
}

engine::Template KidModel::waitingKid() {
    return [](Scene& scene) -> GameObject& {
        GameObject& root = scene.createObject("CommuterKid");
        auto& kid = root.addComponent<CommuterKid>();
        GameObject& body = scene.createObject("Body", &root.transform());
        body.setLayer(CommuterKid::waitingLayer); // passes through the door until inside
        auto& rigid = body.addComponent<engine::Rigidbody>();
        rigid.setUseGravity(false);
        // Without gravity and with height and rotation frozen, the child slides over the ground
        // upright however the crowd pushes it.
        rigid.setMass(1.0F);
        rigid.setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                             engine::RigidbodyConstraints::FreezePositionY);
        kid.rigid = rigid;
        kid.capsuleCollider = capsule(body);
        body.addComponent<KidCommuterCollider>().commuterKid = kid; // its body is its door sensor
        // Must come before the key, which is attached to kid.player, set here.
        dress(scene, kid);
        // Above the head, on the figure that follows the body.
        kid.key = KeyModel::build(scene, &kid.player->transform(), keyAboveHead, keySize);
        return root;
    };
}

CommuterKidInsideBus& KidModel::seatedKid(Scene& scene, Transform& seat) {
    // The component goes on the seat itself, so the seat's transform is the kid's root.
    auto& kid = seat.gameObject().addComponent<CommuterKidInsideBus>();
    GameObject& body = scene.createObject("Body", &seat);
    auto& rigid = body.addComponent<engine::Rigidbody>();
    rigid.setUseGravity(false);
    // A kinematic body ignores forces and the collider disabled below touches nothing, so seated
    // children cannot push one another.
    rigid.setKinematic(true);
    rigid.setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                         engine::RigidbodyConstraints::FreezePositionY);
    kid.rigid = rigid;
    kid.capsuleCollider = capsule(body);
    kid.capsuleCollider->setEnabled(false);
    dress(scene, kid);
    return kid;
}

} // namespace game
