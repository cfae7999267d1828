/*
 * Builds the kid rooms from the tables in KidRoomContent and fills KidRoomManager with what it
 * needs to run them. Each room gets its shell, its decorations and its tap spots. Objects, prices
 * and owned flags go into separate lists that belong together by index, so an entry must be added
 * to all of them in the same step. The shop interface is built after the rooms, when those lists
 * are full, and the camera's shop view is aimed last.
 */
#include "game/scene/KidRoomBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/flow/CameraChangeView.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/kidroom/ShopManager.h"
#include "game/kidroom/ShopObject.h"
#include "game/kit/OneShotEffect.h"
#include "game/kit/Props.h"
#include "game/scene/KidRoomContent.h"
#include "game/scene/KidRoomShopBuilder.h"

#include <memory>
#include <string>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the rooms: they stand far from the mini-game sets so the two never share a view.
const Vector3 roomOrigin{0.0F, -60.0F, 300.0F};
constexpr float roomWidth = 12.0F;
constexpr float roomDepth = 10.0F;
constexpr float roomHeight = 6.0F;
constexpr float shopFieldOfView = 66.0F;
constexpr float appearTime = 0.5F;
constexpr float spotTapSize = 1.8F;
constexpr float variantScale = 1.4F; // the object-shop pieces stand out beside the furniture
const Vector3 markerLift{0.0F, 0.8F, 0.0F};

// Backgrounds of the shop screen, one drawn each time it opens.
const std::vector<Color> shopSkies{Color::hex(0x9AD7F5), Color::hex(0xFFD6E8), Color::hex(0xC8F2D4),
                                   Color::hex(0xFFF1A8), Color::hex(0xD9CCFF)};

// numbered("Spot", 1, 12) gives "Spot1_12". The underscore keeps it apart from "Spot11_2", which
// would otherwise read the same.
std::string numbered(const char* name, int a, int b) {
    return name + std::to_string(a) + "_" + std::to_string(b);
}

// The group carries the given numbered name, while its parts carry the model's own name. Parts are
// placed relative to the group, so moving the group moves the whole model.
GameObject& buildModel(engine::Scene& scene, Transform* parent, const KidRoomContent::Model& model,
                       const std::string& name) {
    GameObject& root = Props::group(scene, parent, name.c_str(), model.place);
    for (const KidRoomContent::Part& part : model.parts) {
        Props::shape(scene, &root.transform(), model.name, part.shape, part.at, part.size, part.color);
    }
    return root;
}

// Builds a floor, a back wall and a left wall only. The front, the right side and the top stay
// open, because the shop camera looks in from the front and from above. The floor is 0.2 thick and
// centred at -0.1, so its top lies at y = 0, where the furniture stands.
void buildShell(engine::Scene& scene, Transform* room, const KidRoomContent::Room& look) {
    Props::box(scene, room, "Floor", {0, -0.1F, 0}, {roomWidth, 0.2F, roomDepth}, look.floor);
    Props::box(scene, room, "BackWall", {0, roomHeight * 0.5F, roomDepth * 0.5F},
               {roomWidth, roomHeight, 0.2F}, look.walls);
    Props::box(scene, room, "LeftWall", {-roomWidth * 0.5F, roomHeight * 0.5F, 0},
               {0.2F, roomHeight, roomDepth}, look.sideWall);
    Props::box(scene, room, "Skirting", {0, 0.15F, roomDepth * 0.5F - 0.12F}, {roomWidth, 0.3F, 0.05F},
               Color::white());
    Props::box(scene, room, "Window", {-roomWidth * 0.5F + 0.12F, 3.4F, 0.5F}, {0.05F, 1.8F, 2.6F},
               Color::hex(0xBFE6F5));
    // The bar sits at x = -5.86 and the pane at -5.88. With their thicknesses the bar's face
    // reaches -5.84 and the pane's -5.855, so the bar stands out by 0.015 and the two faces do not
    // flicker.
    Props::box(scene, room, "WindowFrame", {-roomWidth * 0.5F + 0.14F, 3.4F, 0.5F}, {0.04F, 0.12F, 2.7F},
               Color::white());
}

// A bought object pops into the room.
std::shared_ptr<engine::AnimatorController> appearController() {
    engine::AnimationClip pop("anim", appearTime);
    // The object grows from a tenth of its size to 1.15 at 0.3 seconds, then settles at exactly 1
    // at 0.5 seconds. The last key must stay at 1, or the object would be left at the wrong size.
    pop.addLocalScale("", {{0.0F, Vector3{0.1F, 0.1F, 0.1F}},
                           {appearTime * 0.6F, Vector3{1.15F, 1.15F, 1.15F}},
                           {appearTime, Vector3{1.0F, 1.0F, 1.0F}}});
    auto controller = std::make_shared<engine::AnimatorController>("decoration");
    controller->addState("Idle");
    controller->addState("anim", std::move(pop));
    // The transition starts from any state, so the trigger works whatever the animator is doing.
    // The trigger and the state share the name "anim".
    controller->addAnyStateTransition("anim").whenTrigger("anim");
    return controller;
}

GameObject& buildExplosion(engine::Scene& scene) {
    GameObject& burst = scene.createObject("UnlockExplosion");
    auto& effect = burst.addComponent<engine::ParticleSystem>();
    effect.main.duration = 0.5F;
    effect.main.looping = false;
    effect.main.startLifetime = {0.6F, 1.0F};
    effect.main.startSpeed = {3.0F, 6.0F};
    effect.main.startSize = {0.12F, 0.25F};
    effect.main.startColor = {Color::hex(0xFFC93C), Color::hex(0xFF7A7A)};
    effect.main.gravityModifier = 0.6F;
    effect.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // Nothing is emitted over time. All 40 particles come from the single burst at time zero, and
    // since looping is off the effect plays once.
    effect.emission.rateOverTime = 0.0F;
    effect.emission.bursts = {{0.0F, 40}};
    effect.shape.angle = 35.0F;
    effect.shape.radius = 0.4F;
    burst.addComponent<OneShotEffect>();
    return burst;
}

void buildDecorations(engine::Scene& scene, Transform* room, int roomIndex, KidRoomManager& manager) {
    const KidRoomContent::Room& look = KidRoomContent::rooms()[static_cast<std::size_t>(roomIndex)];
    // Room 0 fills the first set of lists and every other index the second. A third room would
    // therefore be mixed into the lists of room 1.
    auto& objects = roomIndex == 0 ? manager.kidStuffObjects : manager.kidStuffObjects2;
    auto& prices = roomIndex == 0 ? manager.kidStuffPrice : manager.kidStuffPrice2;
    auto& owned = roomIndex == 0 ? manager.kidStuffUnlocked : manager.kidStuffUnlocked2;
    // One controller is shared by all decorations of the room, while each object gets an animator
    // of its own.
    const auto controller = appearController();
    int n = 0;
    for (const KidRoomContent::Model& model : look.decorations) {
        GameObject& object = buildModel(scene, room, model, numbered("Decoration", roomIndex, n++));
        object.addComponent<engine::Animator>(controller);
        objects.emplace_back(object);
        prices.push_back(model.price);
        // Decorations start as not owned. The three lists grow together, so one index names the
        // same decoration in each.
        owned.push_back(0);
    }
}

// An empty spot shows a plus marker; a tap on the spot or on what stands there opens its menu.
void buildSpot(engine::Scene& scene, Transform* room, const KidRoomContent::Spot& spot) {
    GameObject& root =
        Props::group(scene, room, numbered("Spot", spot.type, spot.number).c_str(), spot.place);
    Transform* t = &root.transform();
    // A spot placed higher than 1 counts as hanging on the wall; one at exactly 1 still counts as
    // standing on the floor. The choice decides the tap area and where the marker goes.
    const bool onWall = spot.place.y > 1.0F;
    auto& tapArea = root.addComponent<engine::BoxCollider>();
    tapArea.setTrigger(true);
    // On the wall the area is a flat plate around the spot. On the floor it is a cube raised by
    // 0.8, which covers heights from -0.1 to 1.7 and so also catches taps on the object standing
    // there.
    tapArea.setSize(onWall ? Vector3{spotTapSize, spotTapSize, 0.3F}
                           : Vector3{spotTapSize, spotTapSize, spotTapSize});
    tapArea.setCenter(onWall ? Vector3{} : markerLift);

    GameObject& marker = Props::group(scene, t, "AddMarker", onWall ? Vector3{0, 0, -0.1F} : markerLift);
    Props::shape(scene, &marker.transform(), "Badge", Shape::Sphere, {}, {0.9F, 0.9F, 0.1F}, Color::white());
    // The badge is 0.1 deep and reaches z = -0.05. The bars reach -0.08, so the plus shows in
    // front of the badge on the side that faces the camera.
    Props::box(scene, &marker.transform(), "PlusBar", {0, 0, -0.06F}, {0.55F, 0.14F, 0.04F},
               Color::hex(0x5CC98B));
    Props::box(scene, &marker.transform(), "PlusPost", {0, 0, -0.06F}, {0.14F, 0.55F, 0.04F},
               Color::hex(0x5CC98B));

    auto& shopObject = root.addComponent<ShopObject>();
    shopObject.objectType = spot.type;
    shopObject.objectTypeNumber = spot.number;
    shopObject.visualButton = marker;
    // The spot's type is used directly as an index, so each type in the spot table needs a
    // category at that position.
    const auto& variants = KidRoomContent::categories()[static_cast<std::size_t>(spot.type)].variants;
    int v = 0;
    // The variant is copied on purpose: its place is cleared so that it stands exactly on the
    // spot, and the shared content table must not change.
    for (KidRoomContent::Model variant : variants) {
        variant.place = {};
        GameObject& placed = buildModel(scene, t, variant, numbered("Variant", spot.type, v++));
        placed.transform().setLocalScale({variantScale, variantScale, variantScale});
        shopObject.theObject.emplace_back(placed);
        // Added in the same step as the object, so a variant's price has the same index as the
        // variant.
        shopObject.price.push_back(variant.price);
    }
}

void buildRooms(engine::Scene& scene, Transform* kidRoom, KidRoomManager& manager) {
    for (int r = 0; r < static_cast<int>(KidRoomContent::rooms().size()); ++r) {
        const KidRoomContent::Room& look = KidRoomContent::rooms()[static_cast<std::size_t>(r)];
        GameObject& room = scene.createObject("Room" + std::to_string(r), kidRoom);
        buildShell(scene, &room.transform(), look);
        buildDecorations(scene, &room.transform(), r, manager);
        for (const KidRoomContent::Spot& spot : KidRoomContent::spots()) {
            // A spot is built only in the room it names. One that names a room outside the table
            // is not built at all.
            if (spot.room == r) {
                buildSpot(scene, &room.transform(), spot);
            }
        }
        manager.kidRooms.emplace_back(room);
        // Only the first room starts unlocked. The four lists are filled once per room and stay
        // aligned by room index.
        manager.roomUnlocked.push_back(r == 0 ? 1 : 0);
        manager.levelUnlock.push_back(look.unlockLevel);
        manager.roomUnlockPrice.push_back(look.unlockPrice);
    }
}

// The eye is 11 up and 15.5 in front of the room's origin and aims at a point 1.4 above the floor,
// which tilts the view down by about 32 degrees. Both points are offsets from roomOrigin, so the
// view follows if the rooms are moved.
void pointShopView(CameraChangeView& views) {
    const Vector3 eye = roomOrigin + Vector3{0.5F, 11.0F, -15.5F};
    const Vector3 lookAt = roomOrigin + Vector3{0.0F, 1.4F, 0.0F};
    views.cameraShopViewPos = eye;
    views.cameraShopRotation = engine::Quaternion::lookRotation(lookAt - eye).eulerAngles();
    views.cameraSizeShop = shopFieldOfView;
    views.cameraSizeShopX = shopFieldOfView;
}

} // namespace

void KidRoomBuilder::build(GameObject& kidRoom, Transform& shopInterface, Menus& menus,
                           CameraChangeView& views) {
    engine::Scene& scene = kidRoom.scene();
    kidRoom.transform().setPosition(roomOrigin);
    GameObject& managers = scene.createObject("KidRoomManagers");
    auto& manager =
        scene.createObject("KidRoomManager", &managers.transform()).addComponent<KidRoomManager>();
    auto& shop = scene.createObject("ShopManager", &managers.transform()).addComponent<ShopManager>();
    // The manager receives the function itself, so no burst is created while the room is being
    // built.
    manager.unlockExplosion = &buildExplosion;
    // Copied from the views at this moment, so views.cam has to be set before build is called.
    manager.cam = views.cam;
    manager.camColors = shopSkies;
    buildRooms(scene, &kidRoom.transform(), manager);
    KidRoomShopBuilder::build(shopInterface, menus, manager, shop);
    pointShopView(views);
}

} // namespace game
