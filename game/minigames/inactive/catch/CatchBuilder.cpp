/*
 * Builds the yard of the catch game and wires it to a CatchManager. The manager comes first, since
 * the build steps store their results in it: sceneries, spots, kids and teachers, the player, and
 * finally the progress bars and the stick. The stick reads the player back from the manager and
 * takes the animator that buildPlayer() returns, so the player has to exist by then. Kids,
 * teachers and the player share walker(), which gives a root object with an animated model under
 * it.
 */
#include "game/minigames/inactive/catch/CatchBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/kit/KidFigure.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/kit/SlotBarWidget.h"
#include "game/minigames/inactive/catch/CatchKid.h"
#include "game/minigames/inactive/catch/CatchManager.h"
#include "game/minigames/inactive/catch/CatchOtherKid.h"
#include "game/minigames/inactive/catch/CatchTeacher.h"
#include "game/minigames/inactive/catch/JoystickController.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyModel.h"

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

// Designer values of the yard.
constexpr Vector3 playerStart{33.3F, 0.0F, -0.1F};
// Four rows by three columns give 12 spots, each at least 1 m inside the fence.
constexpr std::array<float, 4> spotRows{25.3F, 27.5F, 29.6F, 31.6F}; // along X
constexpr std::array<float, 3> spotColumns{-2.1F, -0.1F, 1.9F};      // along Z
// The fence encloses 10.2 by 6 m around (29.3, -0.1). The Yard box in buildScenery() repeats these
// figures as literals, so change both together.
constexpr float fenceMinX = 24.2F;
constexpr float fenceMaxX = 34.4F;
constexpr float fenceMinZ = -3.1F;
constexpr float fenceMaxZ = 2.9F;
constexpr float fenceHeight = 0.7F;
constexpr float playerMaxSpeed = 0.05F; // ground units per physics step
constexpr Vector3 kidReach{0.55F, 1.2F, 0.55F};
constexpr Vector3 playerBody{0.4F, 1.2F, 0.4F};
constexpr Vector3 keyAboveHead{0.0F, 1.45F, 0.0F};
constexpr Vector3 keyFacingTheEye{0.0F, 90.0F, 0.0F}; // the eye looks down the yard along -X
constexpr float keySize = 0.9F;
// Reaches down past the top of the player's kid, so running into the carrier touches it too.
constexpr Vector3 keyReachCentre{0.0F, -0.2F, 0.0F};
// Equal in x and z, so the quarter turn that keyOver() gives the key leaves the box's footprint
// unchanged.
constexpr Vector3 keyReach{0.55F, 0.8F, 0.55F};
constexpr float stickY = 250.0F;
constexpr engine::Vector2 stickArea{340.0F, 340.0F};
constexpr engine::Vector2 stickKnob{150.0F, 150.0F};

constexpr Color kidShirt = Color::hex(0xFFA94D);
constexpr Color caughtShirt = Color::hex(0x5CC98B);
constexpr Color playerShirt = Color::hex(0x5DA9E9);
constexpr Color teacherCoat = Color::hex(0x8A4F7D);
// Indexed by kid number, so kidCount must not exceed these five.
constexpr std::array<Color, 5> hairs{Color::hex(0x5B3A29), Color::hex(0x2B2B30), Color::hex(0xE0B050),
                                     Color::hex(0xA0522D), Color::hex(0x3D2B1F)};

struct SceneryLook {
    const char* name;
    Color ground;
    Color yard;
    Color fence;
    Color accent;
};

// The row's position is the index that buildScenery() switches on. Raising sceneryCount without
// adding a row still compiles, but leaves a null name.
constexpr std::array<SceneryLook, CatchBuilder::sceneryCount> sceneries{{
    {"SchoolYard", Color::hex(0x7CC36A), Color::hex(0xB8B3AD), Color::hex(0xF2F2F2), Color::hex(0xE5484D)},
    {"Park", Color::hex(0x5FAE55), Color::hex(0x9ED07F), Color::hex(0xA8784F), Color::hex(0xFFC93C)},
    {"SandPit", Color::hex(0x8FCB7B), Color::hex(0xEED9A4), Color::hex(0x5DA9E9), Color::hex(0x9B8CFF)},
}};

void buildFence(Scene& scene, Transform& parent, Color color) {
    const float midX = (fenceMinX + fenceMaxX) * 0.5F;
    const float midZ = (fenceMinZ + fenceMaxZ) * 0.5F;
    const float lengthX = fenceMaxX - fenceMinX;
    const float lengthZ = fenceMaxZ - fenceMinZ;
    // Half the height, because boxes are placed by their centre: 0.35 puts walls and posts on the
    // ground.
    const float y = fenceHeight * 0.5F;
    const std::array<std::pair<Vector3, Vector3>, 4> sides{{
        {{midX, y, fenceMinZ}, {lengthX, fenceHeight, 0.12F}},
        {{midX, y, fenceMaxZ}, {lengthX, fenceHeight, 0.12F}},
        {{fenceMinX, y, midZ}, {0.12F, fenceHeight, lengthZ}},
        {{fenceMaxX, y, midZ}, {0.12F, fenceHeight, lengthZ}},
    }};
    for (const auto& [at, size] : sides) {
        for (const float railY : {0.38F, fenceHeight}) {
            Props::box(scene, &parent, "Rail", {at.x, railY, at.z}, {size.x, 0.08F, size.z}, color);
        }
        // One wall per side covers the full height, closing the gaps below and between the rails
        // at 0.38 and 0.7.
        SceneKit::staticBox(Props::group(scene, &parent, "FenceWall", at), {}, size);
    }
    // A post about every metre along each side.
    for (float x = fenceMinX; x <= fenceMaxX + 0.01F; x += 1.02F) {
        // Ten steps of 1.02 lead from 24.2 to 34.4, so each long side gets eleven posts. The 0.01
        // in the loop's limit keeps the last one when rounding lands slightly past the corner.
        for (const float z : {fenceMinZ, fenceMaxZ}) {
            Props::box(scene, &parent, "Post", {x, y, z}, {0.1F, fenceHeight, 0.1F}, color);
        }
    }
    // Starts one metre in because the loop above has already set the corner posts.
    for (float z = fenceMinZ + 1.0F; z < fenceMaxZ; z += 1.0F) {
        for (const float x : {fenceMinX, fenceMaxX}) {
            Props::box(scene, &parent, "Post", {x, y, z}, {0.1F, fenceHeight, 0.1F}, color);
        }
    }
}

// All sceneries are built over the same ground, each under its own root with its own fence, so
// switching roots swaps the whole look.
void buildScenery(Scene& scene, Transform& set, const SceneryLook& look, int index, CatchManager& manager) {
    GameObject& root = Props::group(scene, &set, look.name);
    Transform* r = &root.transform();
    // The tops are stepped so that the layers don't flicker: grass at -0.01, the yard at 0, the
    // court line slightly above.
    Props::box(scene, r, "Grass", {29.0F, -0.06F, 0.0F}, {40.0F, 0.1F, 40.0F}, look.ground);
    Props::box(scene, r, "Yard", {29.3F, -0.005F, -0.1F}, {10.2F, 0.01F, 6.0F}, look.yard);
    buildFence(scene, *r, look.fence);
    switch (index) {
    case 0: // the school building beyond the yard, a painted court line
        Props::house(scene, r, {19.5F, 0, 0}, {3.0F, 3.2F, 9.0F}, Color::hex(0xF2C14E), Color::hex(0xB5523B));
        Props::box(scene, r, "Line", {29.3F, 0.002F, -0.1F}, {0.08F, 0.01F, 5.6F}, look.accent);
        break;
    case 1: // a park with trees round the fence
        for (const float z : {-4.5F, 4.3F}) {
            for (const float x : {23.0F, 27.0F, 31.0F}) {
                Props::tree(scene, r, {x, 0, z}, 1.3F, Color::hex(0x3F8E4A));
            }
        }
        break;
    default: // a sand pit with a slide beside it
        Props::box(scene, r, "SlideSteps", {21.8F, 1.0F, -2.0F}, {0.8F, 2.0F, 0.8F}, look.accent);
        Props::shape(scene, r, "Slide", Shape::Box, {21.8F, 0.9F, -0.6F}, {0.7F, 0.08F, 2.6F}, look.fence,
                     {-40.0F, 0, 0});
        Props::tree(scene, r, {22.0F, 0, 3.5F}, 1.4F, Color::hex(0x4E9F45));
        break;
    }
    // Appended in the order of sceneries, so the list index is the scenery index.
    manager.playgroundType.emplace_back(root);
}

// Keeps the model apart from the root: colliders, bodies and scripts go on the root, and the
// animation plays on the child. The animator comes back through the reference, for the caller to
// pass on.
GameObject& walker(Scene& scene, Transform& parent, const char* name, const KidFigure::Look& look,
                   engine::Ref<engine::Animator>& animator) {
    GameObject& root = Props::group(scene, &parent, name);
    GameObject& model = KidFigure::build(scene, &root.transform(), "Model", look);
    animator = model.addComponent<engine::Animator>(KidFigure::walkController());
    return root;
}

// Built after the model, which stays the kid's first child: the line behind reads its facing.
Key& keyOver(Scene& scene, GameObject& kid) {
    Key& key = KeyModel::build(scene, &kid.transform(), keyAboveHead, keySize);
    key.transform().setLocalEulerAngles(keyFacingTheEye);
    key.gameObject().setTag("Key");
    SceneKit::boxCollider(key.gameObject(), keyReachCentre, keyReach, true);
    key.gameObject().setActive(false);
    return key;
}

void buildKids(Scene& scene, Transform& yard, CatchManager& manager) {
    for (int i = 0; i < CatchBuilder::kidCount; ++i) {
        const std::string name = "Kid" + std::to_string(i);
        engine::Ref<engine::Animator> animator;
        GameObject& kid =
            walker(scene, yard, name.c_str(), {kidShirt, hairs[static_cast<std::size_t>(i)]}, animator);
        kid.setTag("KidCatch");
        auto& other = kid.addComponent<CatchOtherKid>();
        // The kid's index in otherKids and rendOtherStudent, which grow together in this loop.
        other.number = i;
        other.animator = animator;
        other.rb = SceneKit::kinematicBody(kid, 1.0F);
        // Raised by half its height, so the box stands on the ground from 0 to 1.2.
        SceneKit::boxCollider(kid, {0, kidReach.y * 0.5F, 0}, kidReach, true);
        // Only the first kid can carry the key; on the others the reference stays empty.
        if (i == 0) {
            other.key = keyOver(scene, kid);
        }
        manager.otherKids.emplace_back(kid);
        // Both must exist: the model under the name walker() gives it, and a shirt on it.
        manager.rendOtherStudent.emplace_back(
            *KidFigure::shirtOf(kid.transform().find("Model")->gameObject()));
    }
    for (int i = 0; i < CatchBuilder::teacherCount; ++i) {
        engine::Ref<engine::Animator> animator;
        const std::string name = "Teacher" + std::to_string(i);
        GameObject& teacher =
            walker(scene, yard, name.c_str(), {teacherCoat, Color::hex(0x6B6B6B), 1.35F}, animator);
        teacher.setTag("TeacherCatch");
        auto& watch = teacher.addComponent<CatchTeacher>();
        watch.animator = animator;
        watch.rb = SceneKit::kinematicBody(teacher, 1.0F);
        SceneKit::boxCollider(teacher, {0, kidReach.y * 0.5F, 0}, kidReach, true);
        manager.teachers.emplace_back(teacher);
    }
    // The same colour the kids are built in, so putting this material back undoes the caught one.
    manager.initialMat = Props::material(kidShirt);
    manager.finalMat = Props::material(caughtShirt);
}

engine::Ref<engine::Animator> buildPlayer(Scene& scene, Transform& yard, CatchManager& manager) {
    engine::Ref<engine::Animator> animator;
    GameObject& player = walker(scene, yard, "Player", {playerShirt, Color::hex(0x2B2B30)}, animator);
    player.transform().setPosition(playerStart);
    auto& body = player.addComponent<engine::Rigidbody>();
    // Unlike the kinematic kids and teachers, the player has a dynamic body, which the fence walls
    // can stop. Gravity is off and height and rotation are frozen, so it stays upright on the
    // ground.
    body.setUseGravity(false);
    body.setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                        engine::RigidbodyConstraints::FreezePositionY);
    SceneKit::boxCollider(player, {0, playerBody.y * 0.5F, 0}, playerBody, false);
    player.addComponent<CatchKid>();
    // A cap tells the player's kid from the others.
    Transform& head = *player.transform().find("Model")->find("Body");
    Props::shape(scene, &head, "Cap", Shape::Cylinder, {0, 1.27F, 0.02F}, {0.38F, 0.05F, 0.38F},
                 Color::hex(0xE5484D));
    Props::box(scene, &head, "Peak", {0, 1.25F, 0.2F}, {0.26F, 0.03F, 0.18F}, Color::hex(0xE5484D));
    manager.player = player;
    manager.playerPos = Props::group(scene, &yard, "PlayerPos", playerStart);
    return animator;
}

void buildSpots(Scene& scene, Transform& yard, CatchManager& manager) {
    for (const float x : spotRows) {
        for (const float z : spotColumns) {
            // Filled row by row, so the index is row * 3 + column: x 27.5 with z 1.9 is 1 * 3 + 2
            // = 5.
            manager.randomPosition.emplace_back(Props::group(scene, &yard, "Spot", {x, 0, z}));
        }
    }
}

void buildStick(Transform& interface, CatchManager& manager,
                const engine::Ref<engine::Animator>& playerAnim) {
    using engine::Ui;
    engine::Image& area =
        ScreenKit::picture(interface, "Joystick", Ui::at({0.5F, 0.0F}, {0.0F, stickY}, stickArea),
                           ScreenStyle::pillBack, ScreenStyle::circle);
    engine::Image& knob =
        ScreenKit::picture(area.transform(), "Knob", Ui::at({0.5F, 0.5F}, {0, 0}, stickKnob),
                           ScreenStyle::blue, ScreenStyle::circle);
    auto& stick = area.gameObject().addComponent<JoystickController>();
    stick.maxSpeed = playerMaxSpeed;
    stick.joystickController = knob.gameObject();
    stick.player = manager.player;
    stick.anim = playerAnim;
    stick.rb = manager.player->getComponent<engine::Rigidbody>();
    stick.areaImage = area;
    stick.controllerImage = knob;
    area.transform().setLocalScale(Vector3::one() * 0.75F);
    // The knob is a child of the area and takes its scale too: 150 * 0.75 * 0.75 is about 84 units
    // across, on an area of 340 * 0.75 = 255.
    knob.transform().setLocalScale(Vector3::one() * 0.75F);
    manager.joyStick = area.gameObject();
    manager.joystickController = stick;
}

void buildBars(Transform& interface, CatchManager& manager) {
    // The parameters shown and slots refer to the manager's own fields, so filling them here sets
    // up the manager. The count also goes into the object's name, as in StudentsToCatch3.
    const auto bar = [&](int count, engine::Ref<GameObject>& shown,
                         std::vector<engine::Ref<GameObject>>& slots) {
        const std::string name = "StudentsToCatch" + std::to_string(count);
        SlotBarWidget widget = SlotBarWidget::build(interface, name.c_str(), count, ScreenStyle::star);
        shown = widget.bar;
        slots = widget.slots;
        // All four start hidden, so none overlap until one is chosen.
        widget.bar->setActive(false);
    };
    bar(2, manager.studentsToCatch2, manager.finishedStudentsObj2);
    bar(3, manager.studentsToCatch3, manager.finishedStudentsObj3);
    bar(4, manager.studentsToCatch4, manager.finishedStudentsObj4);
    bar(5, manager.studentsToCatch5, manager.finishedStudentsObj5);
}

} // namespace

CatchBuilder::Result CatchBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = scene.createObject("CatchSet");
    // Sits at the scene root and not under the set, so switching the set off leaves the manager
    // active.
    auto& manager = scene.createObject("CatchManager").addComponent<CatchManager>();
    for (int i = 0; i < sceneryCount; ++i) {
        buildScenery(scene, set.transform(), sceneries[static_cast<std::size_t>(i)], i, manager);
    }
    GameObject& yard = Props::group(scene, &set.transform(), "Yard");
    buildSpots(scene, yard.transform(), manager);
    buildKids(scene, yard.transform(), manager);
    const engine::Ref<engine::Animator> playerAnim = buildPlayer(scene, yard.transform(), manager);
    auto& interface = engine::Ui::createPanel(interfaceRoot, "CatchInterface");
    buildBars(interface.transform(), manager);
    buildStick(interface.transform(), manager, playerAnim);
    return {set, interface.gameObject()};
}

} // namespace game
