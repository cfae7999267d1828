/*
 * Builds the cafeteria in code and hands the manager the objects it works with. build makes the
 * set and the manager first, because the later steps hang objects under the one and fill fields of
 * the other. Foods and tray live in a scaled counter frame, so their rest positions go through
 * counterLocal, while counter, guides, customers and bubble are placed relative to the set. Food
 * models, bubble pictures and order tiles are indexed by food number, which ties these lists
 * together.
 */
#include "game/minigames/service/ServiceBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/minigames/service/ServiceCollider.h"
#include "game/minigames/service/ServiceDragObject.h"
#include "game/minigames/service/ServiceFoods.h"
#include "game/minigames/service/ServiceLayers.h"
#include "game/minigames/service/ServiceManager.h"
#include "game/minigames/service/ServiceObject.h"

#include <array>
#include <string>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the cafeteria, in world units. The counter's frame (where items and the tray
// are dragged) is scaled so that its local height -0.1 is the worktop and depth 0.14 its back edge.
constexpr Vector3 counterFrameOrigin{0.0F, 2.0F, 0.0F};
constexpr float counterFrameScale = 10.0F;
constexpr float worktopY = 1.0F;
constexpr float backEdgeZ = 1.4F;
constexpr float passTopY = 1.3F;
// The tray is 1.5 deep, so its back edge lies at -1.95 + 0.75 = -1.2, just where the grab boxes of
// the front food row end: -0.75 - 0.45.
constexpr Vector3 trayRest{0.0F, worktopY, -1.95F};
constexpr Vector3 trayDelivered{0.0F, passTopY, 1.85F};
// Indexed by food number. Places are 1.2 apart sideways and 1.1 in depth, so grab boxes 0.9 wide
// and deep keep gaps of 0.3 and 0.2.
constexpr std::array<Vector3, ServiceFoods::count> foodRest{{
    {-1.8F, worktopY, 0.35F},
    {-0.6F, worktopY, 0.35F},
    {0.6F, worktopY, 0.35F},
    {1.8F, worktopY, 0.35F},
    {-1.8F, worktopY, -0.75F},
    {-0.6F, worktopY, -0.75F},
    {0.6F, worktopY, -0.75F},
    {1.8F, worktopY, -0.75F},
}};
constexpr Vector3 foodGrabBox{0.9F, 0.85F, 0.9F};
constexpr Vector3 trayBoard{2.5F, 0.1F, 1.5F};
constexpr float traySlotX = 0.6F;
constexpr Vector3 customerAt{-0.7F, 0.0F, 2.9F};
constexpr std::array<Vector3, 2> queueAt{{{-2.5F, 0.0F, 4.4F}, {-1.2F, 0.0F, 6.2F}}};
constexpr float customerSize = 0.8F;
constexpr Vector3 bubbleAt{1.2F, 3.1F, 2.7F};
constexpr float bubbleFoodScale = 0.8F;
constexpr engine::Vector2 orderCardAt{0.0F, -600.0F}; // from the top edge, below the level and hint
constexpr engine::Vector2 orderCardSize{920.0F, 130.0F};

const Color counterWood = Color::hex(0xC98B55);
const Color counterTop = Color::hex(0xF1E4CF);
const Color trayColor = Color::hex(0x3FA7D6);
const Color outlineColor = Color::hex(0xFFE066);
const Color skin = Color::hex(0xF6C9A8);
const Color ink = Color::hex(0x2B2B30);

// Converts a position in the set's space to the counter frame's: the tray's rest (0, 1, -1.95)
// becomes (0, -0.1, -0.195). It uses the constants and not the frame's transform, so it holds only
// while the frame keeps that origin and scale and is not rotated.
Vector3 counterLocal(Vector3 world) {
    return (world - counterFrameOrigin) * (1.0F / counterFrameScale);
}

// Makes a drop target whose box starts switched off. The box is centred on the object and
// ServiceBot aims at the object's position, so that position must stay the middle of the drop
// area.
GameObject& switchedBox(Scene& scene, Transform& parent, const char* name, const char* tag, Vector3 at,
                        Vector3 size) {
    GameObject& target = Props::group(scene, &parent, name, at);
    target.setTag(tag);
    target.setLayer(ServiceLayers::target);
    SceneKit::boxCollider(target, {0, 0, 0}, size, false).setEnabled(false);
    return target;
}

// The heights stack without gaps: cabinet 0 to 0.88, worktop 0.88 to 1, pass 1 to 1.3. The pass is
// 0.9 deep around z 1.85, so its front stands at 1.4, the back edge of the dragging area.
void buildCounter(Scene& scene, Transform& set) {
    GameObject& counter = Props::group(scene, &set, "Counter");
    Transform* c = &counter.transform();
    Props::box(scene, c, "Cabinet", {0, worktopY * 0.5F - 0.06F, -1.2F}, {12.0F, worktopY - 0.12F, 5.0F},
               counterWood);
    Props::box(scene, c, "Worktop", {0, worktopY - 0.06F, -1.2F}, {12.2F, 0.12F, 5.3F}, counterTop);
    Props::box(scene, c, "Pass", {0, passTopY - 0.15F, 1.85F}, {12.0F, 0.3F, 0.9F}, Color::hex(0xB0764A));
    Props::box(scene, c, "SneezeGuardPost", {-3.2F, 2.2F, 1.45F}, {0.08F, 1.8F, 0.08F}, Color::hex(0xC9CED6));
    Props::box(scene, c, "SneezeGuardPost", {3.2F, 2.2F, 1.45F}, {0.08F, 1.8F, 0.08F}, Color::hex(0xC9CED6));
}

// Makes two thin surfaces with colliders but no visible shape: one flat on the worktop and one
// upright at its back edge, told apart by top. The manager's layerCollider holds the same guide
// bit, so a guide on another layer would fall outside that mask.
void buildGuides(Scene& scene, Transform& set) {
    const auto guide = [&](const char* name, Vector3 at, Vector3 size, bool top) {
        GameObject& surface = Props::group(scene, &set, name, at);
        surface.setLayer(ServiceLayers::guide);
        SceneKit::boxCollider(surface, {0, 0, 0}, size, false);
        auto& collider = surface.addComponent<ServiceCollider>();
        collider.top = top;
        collider.layer = engine::Physics::layerBit(ServiceLayers::guide);
    };
    // The centre (1.4 - 6) / 2 = -2.3 and the length 7.4 make this surface run from z -6 to 1.4,
    // where the back guide stands. That one starts at height 5 - 4 = 1, so the two meet without a
    // gap.
    guide("CounterGuide", {0, worktopY, (backEdgeZ - 6.0F) * 0.5F}, {18.0F, 0.02F, 6.0F + backEdgeZ}, false);
    guide("BackGuide", {0, 5.0F, backEdgeZ}, {18.0F, 8.0F, 0.02F}, true);
}

// Sets up what foods and tray share. The grab collider is left to the caller, since its size and
// starting state differ. The tray passes food 0, which is also a real food's number, so a lookup
// by number must check the tray flag as well.
ServiceObject& draggable(Scene& scene, Transform& counterFrame, const char* name, Vector3 rest, int food,
                         bool tray) {
    GameObject& object = Props::group(scene, &counterFrame, name, counterLocal(rest));
    // Cancels the frame's scale, 10 * 0.1 = 1, so shapes and colliders under the item are sized in
    // world units.
    object.transform().setLocalScale(Vector3::one() * (1.0F / counterFrameScale));
    object.setLayer(ServiceLayers::grab);
    auto& item = object.addComponent<ServiceObject>();
    item.foodNumber = food;
    item.tray = tray;
    auto& drag = object.addComponent<ServiceDragObject>();
    drag.serviceObject = item;
    drag.layer = engine::Physics::layerBit(ServiceLayers::target);
    return item;
}

void buildFoods(Scene& scene, Transform& counterFrame) {
    for (int food = 0; food < ServiceFoods::count; ++food) {
        const std::string name = std::string("Food") + ServiceFoods::name(food);
        ServiceObject& item = draggable(scene, counterFrame, name.c_str(),
                                        foodRest[static_cast<std::size_t>(food)], food, false);
        // Each item gets a model of each food in number order, so an index in objects is the
        // number of the food it shows.
        for (int look = 0; look < ServiceFoods::count; ++look) {
            item.objects.emplace_back(ServiceFoods::model(scene, item.transform(), look));
        }
        // Raised by half its height, the box spans 0 to 0.85 above the item's base, which rests on
        // the worktop.
        SceneKit::boxCollider(item.gameObject(), {0, foodGrabBox.y * 0.5F, 0}, foodGrabBox, false);
    }
}

// Builds the tray and fills the manager's tray fields, including both drop targets. The same
// object serves as the parent and as the moving collider, so whatever is attached to it travels
// along when it is dragged.
void buildTray(Scene& scene, Transform& set, Transform& counterFrame, ServiceManager& manager) {
    ServiceObject& tray = draggable(scene, counterFrame, "Tray", trayRest, 0, true);
    Transform* t = &tray.transform();
    Props::shape(scene, t, "Board", Shape::RoundedBox, {0, trayBoard.y * 0.5F, 0}, trayBoard, trayColor);
    Props::box(scene, t, "RimBack", {0, 0.14F, trayBoard.z * 0.5F}, {trayBoard.x, 0.1F, 0.08F}, trayColor);
    Props::box(scene, t, "RimFront", {0, 0.14F, -trayBoard.z * 0.5F}, {trayBoard.x, 0.1F, 0.08F}, trayColor);
    // The outline is 0.3 wider and deeper than the board, so it shows as a border of 0.15 on each
    // side. It ends at height 0.06, below the board's top at 0.1.
    GameObject& outline = Props::shape(scene, t, "Outline", Shape::RoundedBox, {0, 0.03F, 0},
                                       trayBoard + Vector3{0.3F, -0.04F, 0.3F}, outlineColor);
    outline.setActive(false);
    // The grab box covers the foods on the tray too, so a press on them lifts the tray.
    SceneKit::boxCollider(tray.gameObject(), {0, 0.5F, 0}, {trayBoard.x, 1.0F, trayBoard.z}, false)
        .setEnabled(false);
    manager.trayOutline = outline;
    manager.trayParent = tray.gameObject();
    manager.trayMovingCollider = tray.gameObject();
    // Both places lie on the board's top and 1.2 apart, enough for two foods with boxes 0.9 wide.
    // As children of the tray they move with it.
    manager.firstObjectPosition = Props::group(scene, t, "FirstPlace", {-traySlotX, trayBoard.y, 0});
    manager.secondObjectPosition = Props::group(scene, t, "SecondPlace", {traySlotX, trayBoard.y, 0});
    // The target is 2.7 by 1.7 against the board's 2.5 by 1.5, which leaves 0.1 to spare on each
    // side of the resting tray.
    manager.serviceCollider = switchedBox(scene, set, "ServicePos", "ServicePos",
                                          trayRest + Vector3{0, 0.5F, 0}, {2.7F, 1.0F, 1.7F});
    // This target hangs above the pass, from height 1.4 to 4, while TrayDelivered marks the spot
    // on the pass itself.
    manager.trayCollider = switchedBox(scene, set, "TrayPos", "TrayPos", {0, 2.7F, 2.3F}, {4.0F, 2.6F, 1.2F});
    manager.trayObjectPosition = Props::group(scene, &set, "TrayDelivered", trayDelivered);
}

// "yes": a happy hop with arms up; "no": the head shakes from side to side.
std::shared_ptr<engine::AnimatorController> customerMoods() {
    engine::AnimationClip yes("yes", 0.8F);
    // The body is built at the customer's origin, so keys that begin and end at zero cause no
    // jump. Arms and head are its children and hop with it.
    yes.addLocalPosition("Body", {{0.0F, Vector3{}},
                                  {0.2F, Vector3{0, 0.45F, 0}},
                                  {0.4F, Vector3{}},
                                  {0.6F, Vector3{0, 0.3F, 0}},
                                  {0.8F, Vector3{}}});
    struct Arm {
        const char* path;
        float side;
    };
    // The paths must match the names given in buildCustomer. The side mirrors the swing, 150
    // degrees for one arm and -150 for the other, and the arms stay up from 0.2 to 0.7 seconds,
    // through the landing between the two hops.
    for (const Arm arm : {Arm{"Body/ArmLeft", 1.0F}, Arm{"Body/ArmRight", -1.0F}}) {
        const float side = arm.side;
        yes.addLocalEulerAngles(arm.path, {{0.0F, Vector3{}},
                                           {0.2F, Vector3{0, 0, side * 150.0F}},
                                           {0.7F, Vector3{0, 0, side * 150.0F}},
                                           {0.8F, Vector3{}}});
    }
    engine::AnimationClip no("no", 1.0F);
    no.addLocalEulerAngles("Body/Head", {{0.0F, Vector3{}},
                                         {0.15F, Vector3{0, 28.0F, 0}},
                                         {0.35F, Vector3{0, -28.0F, 0}},
                                         {0.55F, Vector3{0, 28.0F, 0}},
                                         {0.75F, Vector3{0, -28.0F, 0}},
                                         {1.0F, Vector3{}}});
    auto controller = std::make_shared<engine::AnimatorController>("Customer");
    controller->addState("Idle");
    // The clips are moved into the controller, so their tracks have to be complete before this
    // point.
    controller->addState("Yes", std::move(yes));
    controller->addState("No", std::move(no));
    controller->addAnyStateTransition("Yes").whenTrigger("yes");
    controller->addAnyStateTransition("No").whenTrigger("no");
    return controller;
}

// Builds one figure facing the counter, with its face towards negative z, and adds its animator to
// the manager's list. Renaming Body, Head or an arm needs the same change in customerMoods.
// Measures are before scaling: a head at 2.75 ends up at 2.75 * 0.8 = 2.2.
void buildCustomer(Scene& scene, Transform& set, ServiceManager& manager, Vector3 at, Color shirt, Color hair,
                   const std::shared_ptr<engine::AnimatorController>& moods) {
    GameObject& customer = Props::group(scene, &set, "Customer", at);
    customer.transform().setLocalScale(Vector3::one() * customerSize);
    GameObject& body = Props::group(scene, &customer.transform(), "Body");
    Transform* b = &body.transform();
    Props::shape(scene, b, "Legs", Shape::Box, {0, 0.55F, 0}, {0.8F, 1.1F, 0.45F}, Color::hex(0x3D5A80));
    Props::shape(scene, b, "Shirt", Shape::Capsule, {0, 1.75F, 0}, {1.1F, 0.75F, 0.7F}, shirt);
    for (const float side : {-1.0F, 1.0F}) {
        // The group is the shoulder and the sleeve and hand hang below it, so turning the group
        // swings the whole arm.
        GameObject& arm =
            Props::group(scene, b, side < 0 ? "ArmRight" : "ArmLeft", {side * -0.62F, 2.15F, 0});
        Props::shape(scene, &arm.transform(), "Sleeve", Shape::Capsule, {0, -0.4F, 0}, {0.26F, 0.42F, 0.26F},
                     shirt);
        Props::shape(scene, &arm.transform(), "Hand", Shape::Sphere, {0, -0.85F, 0}, {0.24F, 0.24F, 0.24F},
                     skin);
    }
    GameObject& head = Props::group(scene, b, "Head", {0, 2.75F, 0});
    Transform* h = &head.transform();
    Props::shape(scene, h, "Face", Shape::Sphere, {0, 0, 0}, {0.85F, 0.85F, 0.85F}, skin);
    Props::shape(scene, h, "Hair", Shape::Sphere, {0, 0.16F, 0.06F}, {0.9F, 0.7F, 0.9F}, hair);
    for (const float side : {-0.16F, 0.16F}) {
        Props::shape(scene, h, "Eye", Shape::Sphere, {side, 0.02F, -0.38F}, {0.1F, 0.12F, 0.06F}, ink);
    }
    Props::box(scene, h, "Mouth", {0, -0.2F, -0.39F}, {0.2F, 0.05F, 0.04F}, Color::hex(0xC0504D));
    manager.customerAnimator.emplace_back(customer.addComponent<engine::Animator>(moods));
}

// The customer at the counter is added first and so comes before the two in the queue in the
// animator list. They share one controller but have an animator each.
void buildCustomers(Scene& scene, Transform& set, ServiceManager& manager) {
    const auto moods = customerMoods();
    buildCustomer(scene, set, manager, customerAt, Color::hex(0xE76F51), Color::hex(0x5C3A21), moods);
    buildCustomer(scene, set, manager, queueAt[0], Color::hex(0x2A9D8F), Color::hex(0x222222), moods);
    buildCustomer(scene, set, manager, queueAt[1], Color::hex(0x9B8CFF), Color::hex(0xE9C46A), moods);
}

// The cloud is 0.2 thick, so its front face is at z -0.1. The plus and the food slots sit at lower
// z to show in front of it.
void buildBubble(Scene& scene, Transform& set, ServiceManager& manager) {
    GameObject& bubble = Props::group(scene, &set, "OrderBubble", bubbleAt);
    Transform* b = &bubble.transform();
    Props::shape(scene, b, "Cloud", Shape::RoundedBox, {0, 0, 0}, {2.6F, 1.3F, 0.2F}, Color::white());
    Props::shape(scene, b, "Tail", Shape::Cone, {0.5F, -0.75F, 0}, {0.4F, 0.4F, 0.15F}, Color::white(),
                 {180.0F, 0, 0});
    Props::box(scene, b, "Plus", {0, 0, -0.12F}, {0.3F, 0.07F, 0.05F}, ink);
    Props::box(scene, b, "Plus", {0, 0, -0.12F}, {0.07F, 0.3F, 0.05F}, ink);
    // Builds one slot with a model of each food, stored by food number. Scale and tilt belong to
    // the slot and so apply to all its models; which food is ordered is not decided here.
    const auto pictures = [&](const char* name, float x,
                              std::array<engine::Ref<GameObject>, ServiceFoods::count>& into) {
        GameObject& slot = Props::group(scene, b, name, {x, -0.35F, -0.25F}, {-15.0F, 0, 0});
        slot.transform().setLocalScale(Vector3::one() * bubbleFoodScale);
        for (int food = 0; food < ServiceFoods::count; ++food) {
            into[static_cast<std::size_t>(food)] = ServiceFoods::model(scene, slot.transform(), food);
        }
    };
    pictures("FirstOrdered", -0.7F, manager.serviceObjImageInGame);
    pictures("SecondOrdered", 0.7F, manager.serviceObjImageInGame2);
}

struct Scenery {
    const char* name;
    Color floor;
    Color wall;
    Color trim;
};

// The index is the row in buildSceneries, and a number without its own case gets the garden. Flat
// details at z 7.85 are 0.1 deep, so their backs touch the wall's front face at 7.9.
void buildSceneryDetails(Scene& scene, Transform* s, int index, const Scenery& look) {
    switch (index) {
    case 0: // the school cafeteria: windows and a menu board
        for (const float x : {-4.5F, 4.5F}) {
            Props::box(scene, s, "Window", {x, 5.0F, 7.85F}, {2.6F, 2.4F, 0.1F}, Color::hex(0xBDE0FE));
            Props::box(scene, s, "WindowBar", {x, 5.0F, 7.8F}, {0.1F, 2.4F, 0.1F}, look.trim);
        }
        Props::box(scene, s, "MenuBoard", {0, 6.2F, 7.85F}, {3.4F, 1.6F, 0.1F}, Color::hex(0x2F4F4F));
        break;
    case 1: // the diner: a chequered band and round lamps
        for (int i = -6; i <= 6; ++i) {
            // Tiles 0.5 wide at steps of 1 leave gaps of 0.5. The test for 0 also works left of
            // the middle: -5 % 2 is -1 in C++, so odd tiles take the trim colour on both sides.
            Props::box(scene, s, "Check", {static_cast<float>(i) * 1.0F, 2.0F, 7.85F}, {0.5F, 0.5F, 0.1F},
                       i % 2 == 0 ? Color::white() : look.trim);
        }
        for (const float x : {-3.0F, 0.0F, 3.0F}) {
            Props::shape(scene, s, "Lamp", Shape::Sphere, {x, 7.6F, 4.5F}, {0.7F, 0.7F, 0.7F},
                         Color::hex(0xFFE066));
        }
        break;
    default: // the garden kiosk: trees against the sky
        for (const float x : {-6.0F, -3.5F, 3.5F, 6.0F}) {
            Props::tree(scene, s, {x, 0.0F, 7.2F}, 1.3F, Color::hex(0x4E9F45));
        }
        Props::shape(scene, s, "Sun", Shape::Sphere, {3.5F, 8.0F, 7.8F}, {1.6F, 1.6F, 0.2F},
                     Color::hex(0xFFD23F));
        break;
    }
}

// Builds the sceneries in the same place and leaves each inactive, so one has to be switched on
// before a floor or wall shows. The row order is also the order in playgroundType and selects the
// case in buildSceneryDetails, so these must change together.
void buildSceneries(Scene& scene, Transform& set, ServiceManager& manager) {
    const std::array<Scenery, ServiceBuilder::sceneryCount> looks{{
        {"SchoolCafeteria", Color::hex(0xD8CFC0), Color::hex(0xFFE8A3), Color::hex(0x8D6E63)},
        {"Diner", Color::hex(0x5C5470), Color::hex(0xF28482), Color::hex(0xE63946)},
        {"GardenKiosk", Color::hex(0x8CCB6A), Color::hex(0x8FD3F4), Color::hex(0x6FB457)},
    }};
    for (int i = 0; i < ServiceBuilder::sceneryCount; ++i) {
        const Scenery& look = looks[static_cast<std::size_t>(i)];
        GameObject& scenery = Props::group(scene, &set, look.name);
        Transform* s = &scenery.transform();
        Props::box(scene, s, "Floor", {0, -0.05F, 2.0F}, {30.0F, 0.1F, 24.0F}, look.floor);
        Props::box(scene, s, "Wall", {0, 6.0F, 8.0F}, {30.0F, 12.0F, 0.2F}, look.wall);
        buildSceneryDetails(scene, s, i, look);
        scenery.setActive(false);
        manager.playgroundType.emplace_back(scenery);
    }
}

void buildOrderCard(Transform& interface, ServiceManager& manager) {
    GameObject& card =
        ScreenKit::group(interface, "OrderCard", engine::Ui::at({0.5F, 1.0F}, orderCardAt, orderCardSize));
    Transform& c = card.transform();
    ScreenKit::picture(c, "Back", engine::Ui::stretch(), ScreenStyle::pillBack, ScreenStyle::rounded);
    ScreenKit::label(c, "Title", engine::Ui::at({0.0F, 0.5F}, {110.0F, 0}, {200.0F, 90.0F}),
                     "Order:", ScreenStyle::bodyFont, ScreenStyle::ink, true);
    ScreenKit::label(c, "Plus", engine::Ui::at({0.5F, 0.5F}, {95.0F, 0}, {60.0F, 90.0F}), "+",
                     ScreenStyle::headingFont, ScreenStyle::ink, true);
    // The tiles of one side share a single spot, so they are readable only while one of them is
    // shown.
    const auto tiles = [&](float x, std::array<engine::Ref<GameObject>, ServiceFoods::count>& into) {
        for (int food = 0; food < ServiceFoods::count; ++food) {
            GameObject& tile = ScreenKit::group(c, ServiceFoods::name(food),
                                                engine::Ui::at({0.5F, 0.5F}, {x, 0}, {300.0F, 100.0F}));
            ScreenKit::picture(tile.transform(), "Icon",
                               engine::Ui::at({0.0F, 0.5F}, {35.0F, 0}, {60.0F, 60.0F}),
                               ServiceFoods::color(food), ScreenStyle::circle);
            ScreenKit::label(tile.transform(), "Name",
                             engine::Ui::at({0.0F, 0.5F}, {185.0F, 0}, {220.0F, 90.0F}),
                             ServiceFoods::name(food), ScreenStyle::smallFont, ScreenStyle::ink, true,
                             engine::Text::Alignment::MiddleLeft);
            into[static_cast<std::size_t>(food)] = tile;
        }
    };
    // The two sides are 380 apart and a tile is 300 wide, which leaves 80 between them for the
    // plus, 60 wide.
    tiles(-90.0F, manager.serviceObjImage);
    tiles(290.0F, manager.serviceObjImage2);
}

} // namespace

ServiceBuilder::Result ServiceBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = scene.createObject("ServiceSet");
    // The manager has an object of its own outside the set, and it must exist before the parts are
    // built, since they write straight into its fields.
    auto& manager = scene.createObject("ServiceManager").addComponent<ServiceManager>();
    manager.layerCollider = engine::Physics::layerBit(ServiceLayers::guide);
    Transform& s = set.transform();
    GameObject& counterFrame = Props::group(scene, &s, "CounterFrame", counterFrameOrigin);
    counterFrame.transform().setLocalScale(Vector3::one() * counterFrameScale);
    manager.serviceObjectsParent = counterFrame;
    buildSceneries(scene, s, manager);
    buildCounter(scene, s);
    buildGuides(scene, s);
    buildFoods(scene, counterFrame.transform());
    buildTray(scene, s, counterFrame.transform(), manager);
    buildCustomers(scene, s, manager);
    buildBubble(scene, s, manager);
    auto& interface = engine::Ui::createPanel(interfaceRoot, "ServiceInterface");
    buildOrderCard(interface.transform(), manager);
    return {set, interface.gameObject()};
}

} // namespace game
