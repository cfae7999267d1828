#include "game/scene/KidRoomBuilder.h"

#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "game/flow/CameraChangeView.h"
#include "game/kit/Props.h"

namespace game {

using engine::Color;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the room: it stands far from the mini-game sets so the two never share a view.
const Vector3 roomOrigin{0.0F, -60.0F, 300.0F};
constexpr float roomWidth = 12.0F;
constexpr float roomDepth = 10.0F;
constexpr float roomHeight = 6.0F;
constexpr float shopFieldOfView = 58.0F;

const Color wallColor = Color::hex(0xF6E3C7);
const Color floorColor = Color::hex(0xC99A6B);
const Color rugColor = Color::hex(0x8CC7E8);

void buildShell(engine::Scene& scene, Transform* room) {
    Props::box(scene, room, "Floor", {0, -0.1F, 0}, {roomWidth, 0.2F, roomDepth}, floorColor);
    Props::box(scene, room, "BackWall", {0, roomHeight * 0.5F, roomDepth * 0.5F},
               {roomWidth, roomHeight, 0.2F}, wallColor);
    Props::box(scene, room, "LeftWall", {-roomWidth * 0.5F, roomHeight * 0.5F, 0},
               {0.2F, roomHeight, roomDepth}, Color::hex(0xF1D6B0));
    Props::box(scene, room, "Window", {-roomWidth * 0.5F + 0.12F, 3.4F, 0.5F}, {0.05F, 1.8F, 2.6F},
               Color::hex(0xBFE6F5));
    Props::box(scene, room, "WindowFrame", {-roomWidth * 0.5F + 0.14F, 3.4F, 0.5F}, {0.04F, 0.12F, 2.7F},
               Color::white());
    Props::shape(scene, room, "Rug", Shape::Cylinder, {0.5F, 0.02F, -0.5F}, {4.2F, 0.02F, 3.2F}, rugColor);
}

void buildBed(engine::Scene& scene, Transform* room) {
    auto& bed = Props::group(scene, room, "Bed", {3.6F, 0, 2.6F});
    Transform* b = &bed.transform();
    Props::shape(scene, b, "Frame", Shape::RoundedBox, {0, 0.45F, 0}, {2.4F, 0.6F, 4.0F},
                 Color::hex(0x7A5C8E));
    Props::shape(scene, b, "Mattress", Shape::RoundedBox, {0, 0.85F, 0}, {2.2F, 0.3F, 3.8F}, Color::white());
    Props::shape(scene, b, "Blanket", Shape::RoundedBox, {0, 1.0F, -0.5F}, {2.3F, 0.12F, 2.6F},
                 Color::hex(0xF28CA6));
    Props::shape(scene, b, "Pillow", Shape::RoundedBox, {0, 1.1F, 1.4F}, {1.4F, 0.3F, 0.7F},
                 Color::hex(0xFFF6E6));
    Props::shape(scene, b, "Headboard", Shape::RoundedBox, {0, 1.1F, 1.95F}, {2.4F, 1.6F, 0.2F},
                 Color::hex(0x7A5C8E));
}

void buildDesk(engine::Scene& scene, Transform* room) {
    auto& desk = Props::group(scene, room, "Desk", {-3.2F, 0, 3.8F});
    Transform* d = &desk.transform();
    Props::shape(scene, d, "Top", Shape::RoundedBox, {0, 1.5F, 0}, {3.0F, 0.15F, 1.4F}, Color::hex(0xE0B07A));
    for (const float x : {-1.35F, 1.35F}) {
        Props::box(scene, d, "Leg", {x, 0.75F, 0}, {0.15F, 1.5F, 1.2F}, Color::hex(0xC9935A));
    }
    Props::shape(scene, d, "Lamp", Shape::Cone, {1.0F, 2.2F, 0.2F}, {0.6F, 0.5F, 0.6F}, Color::hex(0xF2C14E));
    Props::shape(scene, d, "LampStem", Shape::Cylinder, {1.0F, 1.8F, 0.2F}, {0.08F, 0.3F, 0.08F},
                 Color::hex(0x4A4A50));
    Props::box(scene, d, "Book", {-0.6F, 1.65F, 0}, {0.7F, 0.15F, 0.5F}, Color::hex(0x3E8ED0));
    Props::box(scene, d, "Book", {-0.55F, 1.8F, 0.05F}, {0.6F, 0.15F, 0.45F}, Color::hex(0xE5484D));
    auto& chair = Props::group(scene, room, "Chair", {-3.0F, 0, 2.4F});
    Props::shape(scene, &chair.transform(), "Seat", Shape::RoundedBox, {0, 0.9F, 0}, {1.1F, 0.15F, 1.1F},
                 Color::hex(0x5BC0EB));
    Props::shape(scene, &chair.transform(), "Back", Shape::RoundedBox, {0, 1.5F, -0.5F}, {1.1F, 1.1F, 0.12F},
                 Color::hex(0x5BC0EB));
    Props::shape(scene, &chair.transform(), "Post", Shape::Cylinder, {0, 0.45F, 0}, {0.12F, 0.45F, 0.12F},
                 Color::hex(0x4A4A50));
}

void buildToys(engine::Scene& scene, Transform* room) {
    Props::shape(scene, room, "Ball", Shape::Sphere, {-0.8F, 0.45F, -1.8F}, {0.9F, 0.9F, 0.9F},
                 Color::hex(0xE5484D));
    Props::shape(scene, room, "Block", Shape::RoundedBox, {1.4F, 0.35F, -1.2F}, {0.7F, 0.7F, 0.7F},
                 Color::hex(0xF2B134));
    Props::shape(scene, room, "Block", Shape::RoundedBox, {1.6F, 1.0F, -1.1F}, {0.6F, 0.6F, 0.6F},
                 Color::hex(0x8E6CCF));
    auto& shelf = Props::group(scene, room, "Shelf", {0.0F, 3.6F, roomDepth * 0.5F - 0.35F});
    Props::box(scene, &shelf.transform(), "Board", {0, 0, 0}, {3.4F, 0.15F, 0.6F}, Color::hex(0xC9935A));
    Props::shape(scene, &shelf.transform(), "Plant", Shape::Sphere, {-1.1F, 0.45F, 0}, {0.7F, 0.7F, 0.7F},
                 Color::hex(0x4E9F45));
    Props::shape(scene, &shelf.transform(), "Pot", Shape::Cylinder, {-1.1F, 0.2F, 0}, {0.5F, 0.2F, 0.5F},
                 Color::hex(0xD9644A));
    Props::shape(scene, &shelf.transform(), "Trophy", Shape::Cone, {0.9F, 0.45F, 0}, {0.45F, 0.75F, 0.45F},
                 Color::hex(0xF2C14E));
}

} // namespace

void KidRoomBuilder::build(engine::GameObject& kidRoom, CameraChangeView& views) {
    engine::Scene& scene = kidRoom.scene();
    kidRoom.transform().setPosition(roomOrigin);
    Transform* room = &kidRoom.transform();
    buildShell(scene, room);
    buildBed(scene, room);
    buildDesk(scene, room);
    buildToys(scene, room);

    const Vector3 eye = roomOrigin + Vector3{5.0F, 8.0F, -10.5F};
    const Vector3 lookAt = roomOrigin + Vector3{0.0F, 1.2F, 1.0F};
    views.cameraShopViewPos = eye;
    views.cameraShopRotation = engine::Quaternion::lookRotation(lookAt - eye).eulerAngles();
    views.cameraSizeShop = shopFieldOfView;
    views.cameraSizeShopX = shopFieldOfView;
}

} // namespace game
