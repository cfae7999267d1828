/*
 * Assembles the ticket scene from simple shapes and hands the pieces the game needs to one
 * TicketManager. The manager is created before the parts, because each step fills its lists as it
 * goes: sceneries, queue places, passengers, texts and animators. The order of those lists carries
 * meaning, since the manager uses scenery numbers and queue places as indices. Names matter too:
 * children such as Body, Cap and TypedAnchor and the animator parameters are referred to by text,
 * so a rename has to be made on both sides.
 */
#include "game/minigames/ticket/TicketBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/flow/Follow3D.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/minigames/ticket/RandomPerson.h"
#include "game/minigames/ticket/TicketManager.h"
#include "game/minigames/ticket/TicketNumber.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the gate and the keypad.
constexpr float queueStepX = 0.55F;
constexpr float queueStepZ = 1.5F;
constexpr float frontZ = 1.0F;
constexpr Vector3 exitPlace{5.0F, 0.0F, -1.5F}; // beyond the gate, off the screen's right edge
// Key centres are 0.24 apart and a key is 0.215 wide, which leaves a gap of 0.025 between
// neighbours.
constexpr float keySpacing = 0.24F;
constexpr float keySize = 0.215F;
constexpr Vector3 keypadFromEye{0.0F, -1.12F, 3.0F}; // low on the screen, under the waiting text
// The pass hangs under the level badge and the hint, clear of the game's top interface.
constexpr engine::Vector2 passPlace{0.0F, -690.0F}; // from the top edge, below the level and hint
constexpr engine::Vector2 passSize{760.0F, 280.0F};
// What the player typed, just above the keypad wherever the screen's shape shows it.
constexpr Vector3 typedAbovePad{0.0F, keySpacing * 2.15F + 0.13F, 0.0F};
constexpr engine::Vector2 typedSize{480.0F, 110.0F};

const Color skin = Color::hex(0xF3C9A5);

struct SceneryLook {
    const char* name;
    Color floor;
    Color wall;
    Color stripe;
    Color accent;
};

// A row's index picks its colours here and its props in the switch of buildScenery, so rows and
// cases must keep the same order.
constexpr std::array<SceneryLook, TicketBuilder::sceneryCount> sceneries{{
    {"Station", Color::hex(0xB8B3AD), Color::hex(0x5D7FB8), Color::hex(0xF2C14E), Color::hex(0x2F3A56)},
    {"Airport", Color::hex(0xE9ECEF), Color::hex(0xF8F9FA), Color::hex(0x5DA9E9), Color::hex(0x9DD7F5)},
    {"Stadium", Color::hex(0x7CC36A), Color::hex(0xB5523B), Color::hex(0xFFFFFF), Color::hex(0xE5484D)},
}};

// Segments a to g of a seven-segment digit, from the top clockwise, g in the middle.
constexpr std::array<unsigned, 10> segmentMasks{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Puts a whole scenery under one root, so that showBackground can switch it with a single
// setActive. The root is appended to playgroundType last, and its position there is the number
// that the manager saves as the current background.
void buildScenery(Scene& scene, Transform& parent, const SceneryLook& look, int index,
                  TicketManager& manager) {
    GameObject& root = Props::group(scene, &parent, look.name);
    Transform* r = &root.transform();
    // The floor is 0.1 thick and centred at -0.05, so its top lies at y 0, the height of the queue
    // places.
    Props::box(scene, r, "Floor", {0, -0.05F, 4.0F}, {30.0F, 0.1F, 30.0F}, look.floor);
    Props::box(scene, r, "Wall", {0, 4.0F, 12.0F}, {30.0F, 8.0F, 0.4F}, look.wall);
    Props::box(scene, r, "Line", {0, 0.01F, 0.3F}, {6.0F, 0.02F, 0.12F}, look.stripe);
    switch (index) {
    case 0: // a platform hall: benches and a station clock
        for (const float x : {-4.0F, 4.5F}) {
            Props::box(scene, r, "Bench", {x, 0.45F, 8.0F}, {2.4F, 0.15F, 0.6F}, look.accent);
        }
        // Turned by 90 degrees about x, so that the flat round end of the cylinder faces the queue
        // instead of the ceiling.
        Props::shape(scene, r, "Clock", Shape::Cylinder, {0, 6.0F, 11.7F}, {1.2F, 0.05F, 1.2F},
                     Color::white(), {90.0F, 0, 0});
        break;
    case 1: // a terminal: tall windows and potted plants
        for (const float x : {-6.0F, -2.0F, 2.0F, 6.0F}) {
            // The panes reach back to z 11.75, just short of the wall's near face at 11.8, so the
            // two do not overlap.
            Props::box(scene, r, "Window", {x, 4.0F, 11.7F}, {3.0F, 5.0F, 0.1F}, look.accent);
        }
        for (const float x : {-3.5F, 4.0F}) {
            Props::shape(scene, r, "Pot", Shape::Cylinder, {x, 0.3F, 6.0F}, {0.6F, 0.3F, 0.6F}, look.stripe);
            Props::shape(scene, r, "Plant", Shape::Sphere, {x, 1.0F, 6.0F}, {1.0F, 1.0F, 1.0F},
                         Color::hex(0x4E9F45));
        }
        break;
    default: // a stadium entrance: flags and trees
        for (const float x : {-5.0F, 5.0F}) {
            Props::shape(scene, r, "Pole", Shape::Cylinder, {x, 2.5F, 9.0F}, {0.12F, 2.5F, 0.12F},
                         Color::white());
            // The flag is 1.3 wide and centred 0.7 from the pole, so its near edge is 0.05 from
            // the pole's centre; both flags fly towards positive x.
            Props::box(scene, r, "Flag", {x + 0.7F, 4.4F, 9.0F}, {1.3F, 0.8F, 0.05F}, look.accent);
            Props::tree(scene, r, {x * 1.4F, 0.0F, 7.0F}, 1.2F, Color::hex(0x3F8E4A));
        }
        break;
    }
    manager.playgroundType.emplace_back(root);
}

void buildGate(Scene& scene, Transform& set) {
    GameObject& gate = Props::group(scene, &set, "Gate", {0, 0, 0.3F});
    Transform* g = &gate.transform();
    const Color metal = Color::hex(0xC9CED6);
    for (const float x : {-1.2F, 1.2F}) {
        Props::box(scene, g, "Post", {x, 1.25F, 0}, {0.2F, 2.5F, 0.2F}, metal);
    }
    Props::box(scene, g, "Beam", {0, 2.6F, 0}, {2.6F, 0.25F, 0.25F}, Color::hex(0x3D3B4F));
    // The beam's near face is at z -0.125 within the gate, so a light centred at -0.14 stands out
    // on the camera's side.
    Props::box(scene, g, "Light", {0, 2.6F, -0.14F}, {0.5F, 0.12F, 0.04F}, Color::hex(0x5CC98B));
    Props::box(scene, g, "Reader", {-1.2F, 1.1F, -0.2F}, {0.35F, 0.25F, 0.2F}, Color::hex(0x2B2B30));
}

// Walks with a bob, cheers with a jump or a spin, refuses with a shake of the body.
std::shared_ptr<engine::AnimatorController> personController() {
    using engine::AnimationClip;
    // The passengers and the agent share this controller. Its clips move only the child named
    // Body, which leaves the figure's root free for the manager to place and walk along the queue.
    auto controller = std::make_shared<engine::AnimatorController>("Person");
    AnimationClip idle("idle", 0.1F);
    idle.addLocalPosition("Body", {{0.0F, Vector3{}}});
    AnimationClip walk("walk", 0.5F, true);
    walk.addLocalPosition("Body", {{0.0F, Vector3{}}, {0.25F, Vector3{0, 0.12F, 0}}, {0.5F, Vector3{}}});
    AnimationClip jump("yes0", 0.6F);
    jump.addLocalPosition("Body", {{0.0F, Vector3{}}, {0.3F, Vector3{0, 0.6F, 0}}, {0.6F, Vector3{}}});
    AnimationClip spin("yes1", 0.6F);
    // The turn ends at 360 degrees, the same facing as at the start. Idle keys only the position
    // of Body, so the clips that rotate it have to bring it back themselves.
    spin.addLocalEulerAngles(
        "Body", {{0.0F, Vector3{}}, {0.3F, Vector3{0, 180.0F, 0}}, {0.6F, Vector3{0, 360.0F, 0}}});
    AnimationClip shake("no", 0.6F);
    shake.addLocalEulerAngles("Body", {{0.0F, Vector3{}},
                                       {0.15F, Vector3{0, 0, 8.0F}},
                                       {0.3F, Vector3{0, 0, -8.0F}},
                                       {0.45F, Vector3{0, 0, 8.0F}},
                                       {0.6F, Vector3{}}});
    controller->addState("Idle", std::move(idle));
    controller->addState("Walk", std::move(walk));
    // RandomPerson::setWalking sets this bool. With a transition each way, the figure keeps
    // walking until the bool is cleared.
    controller->addTransition("Idle", "Walk").whenBool("walk", true);
    controller->addTransition("Walk", "Idle").whenBool("walk", false);
    for (AnimationClip* clip : {&jump, &spin, &shake}) {
        // Copied before the clip is moved from, because the name is needed again below. It names
        // both the state and its trigger, which is why win and failed can fire yes0, yes1 or no
        // directly.
        const std::string name = clip->name();
        controller->addState(name, std::move(*clip));
        controller->addAnyStateTransition(name).whenTrigger(name);
        // Exit time 1.0 is the end of the clip, so a reaction plays through once and then returns
        // to Idle.
        controller->addTransition(name, "Idle").setExitTime(1.0F);
    }
    return controller;
}

// One look: a coloured torso, a head, and hair or a cap.
GameObject& look(Scene& scene, Transform& body, int variant, Color shirt) {
    GameObject& root = Props::group(scene, &body, "Look");
    Transform* l = &root.transform();
    Props::shape(scene, l, "Legs", Shape::Capsule, {0, 0.45F, 0}, {0.45F, 0.45F, 0.35F},
                 Color::hex(0x3D3B4F));
    Props::shape(scene, l, "Torso", Shape::Capsule, {0, 1.05F, 0}, {0.6F, 0.45F, 0.4F}, shirt);
    Props::shape(scene, l, "Head", Shape::Sphere, {0, 1.65F, 0}, {0.42F, 0.42F, 0.42F}, skin);
    // Any three consecutive variants cover all three head styles: 3, 4 and 5 give hair, cap and
    // bun.
    switch (variant % 3) {
    case 0:
        Props::shape(scene, l, "Hair", Shape::Sphere, {0, 1.75F, 0.05F}, {0.45F, 0.3F, 0.45F},
                     Color::hex(0x5B3A29));
        break;
    case 1:
        Props::shape(scene, l, "Cap", Shape::Cylinder, {0, 1.88F, 0}, {0.46F, 0.08F, 0.46F},
                     Color::hex(0xE5484D));
        break;
    default:
        Props::shape(scene, l, "Bun", Shape::Sphere, {0, 1.92F, 0.1F}, {0.22F, 0.22F, 0.22F},
                     Color::hex(0x2B2B30));
        break;
    }
    return root;
}

// Builds three looks on the same spot under Body and appends them to the caller's list. Whoever
// receives the list must leave just one of them active, as changePerson and randomCharacter do.
GameObject& figure(Scene& scene, Transform& parent, const char* name,
                   std::vector<engine::Ref<GameObject>>& looks, int firstVariant) {
    static const std::array<Color, 4> shirts{Color::hex(0x5DA9E9), Color::hex(0xFFA94D), Color::hex(0x9B8CFF),
                                             Color::hex(0x5CC98B)};
    GameObject& root = Props::group(scene, &parent, name);
    GameObject& body = Props::group(scene, &root.transform(), "Body");
    for (int v = 0; v < 3; ++v) {
        // Four shirts rotate against three head styles, so neighbours in the queue differ:
        // passenger 3 has variants 3, 4 and 5 with shirts 3, 0 and 1.
        looks.emplace_back(look(scene, body.transform(), firstVariant + v,
                                shirts[static_cast<std::size_t>(firstVariant + v) % shirts.size()]));
    }
    return root;
}

// Place 0 is where a checked passenger walks off to, place 1 is the front of the queue, and higher
// numbers stand further back.
Vector3 queuePlace(int place) {
    if (place == 0) {
        return exitPlace;
    }
    // Steps behind the front: place 3 is two steps back, at x 1.1 and z 4.0.
    const auto behind = static_cast<float>(place - 1);
    return {queueStepX * behind, 0.0F, frontZ + queueStepZ * behind};
}

void buildQueue(Scene& scene, Transform& set, TicketManager& manager) {
    const auto controller = personController();
    // The heading from the front place to the exit, in degrees about y: atan2(5, -2.5) gives about
    // 116.6, where 0 faces positive z and 180 faces from the queue towards the gate.
    const float exitYaw = std::atan2(exitPlace.x, exitPlace.z - frontZ) * 57.29578F;
    // Runs from 0 to 5, one place more than there are passengers, because the front passenger also
    // needs somewhere to walk to. The places are added in order, so that an index in the list is
    // the place number.
    for (int place = 0; place <= TicketBuilder::passengerCount; ++place) {
        const float yaw = place == 0 ? exitYaw : 180.0F;
        manager.personTicketPositions.emplace_back(
            Props::group(scene, &set, "QueuePlace", queuePlace(place), {0, yaw, 0}));
    }
    for (int i = 0; i < TicketBuilder::passengerCount; ++i) {
        std::vector<engine::Ref<GameObject>> looks;
        // Created without a position of its own; prepareMiniGame moves each passenger to its
        // place.
        GameObject& passenger = figure(scene, set, "Passenger", looks, i);
        auto& random = passenger.addComponent<RandomPerson>();
        // Equal to the passenger's index in manager.persons. TicketManager::checkedPerson relies
        // on this count from 0 to find who was just checked.
        random.number = i;
        random.persons = looks;
        random.customerAnimator.emplace_back(passenger.addComponent<engine::Animator>(controller));
        manager.persons.emplace_back(passenger);
    }
    // The agent has no RandomPerson. Its looks go straight into personCharacters, where
    // randomCharacter picks one, and its animator goes into the manager's own customerAnimator.
    GameObject& agent = figure(scene, set, "GateAgent", manager.personCharacters, 1);
    agent.transform().setEulerAngles({0, 120.0F, 0});
    manager.person = agent;
    manager.personInitialPos = Props::group(scene, &set, "AgentPlace", {-2.0F, 0, 0.6F});
    manager.customerAnimator.emplace_back(agent.addComponent<engine::Animator>(controller));
}

void buildDigit(Scene& scene, Transform& cap, int digit) {
    constexpr float w = 0.09F;
    constexpr float h = 0.16F;
    constexpr float t = 0.022F;
    // A segment is 0.01 deep, so it spans -0.05 to -0.04 and rests on the near face of a cap that
    // is 0.08 deep.
    constexpr float z = -0.045F;
    const std::array<Vector3, 7> at{{{0, h / 2, z},
                                     {w / 2, h / 4, z},
                                     {w / 2, -h / 4, z},
                                     {0, -h / 2, z},
                                     {-w / 2, -h / 4, z},
                                     {-w / 2, h / 4, z},
                                     {0, 0, z}}};
    const Vector3 across{w, t, 0.01F};
    const Vector3 upright{t, h / 2, 0.01F};
    for (std::size_t s = 0; s < at.size(); ++s) {
        // Bit s of the mask belongs to the place at[s], so the order of that array and the masks
        // can only change together.
        if ((segmentMasks[static_cast<std::size_t>(digit)] & (1U << s)) != 0U) {
            // The top, bottom and middle bars lie flat; the other four stand upright at half the
            // digit's height.
            const bool horizontal = s == 0 || s == 3 || s == 6;
            Props::box(scene, &cap, "Segment", at[s], horizontal ? across : upright, ScreenStyle::ink);
        }
    }
}

// The collider and the TicketNumber sit on the outer object, while the visible parts hang under
// Cap, the child handed to popOnTrigger. Anything drawn on a key belongs under Cap too, so that it
// stays with the face.
TicketNumber& key(Scene& scene, Transform& pad, const char* name, Vector3 at, float width, Color color) {
    GameObject& k = Props::group(scene, &pad, name, at);
    k.setLayer(TicketBuilder::keyLayer);
    SceneKit::boxCollider(k, {0, 0, 0}, {width, keySize, 0.08F}, false);
    GameObject& cap = Props::group(scene, &k.transform(), "Cap");
    Props::shape(scene, &cap.transform(), "Face", Shape::RoundedBox, {0, 0, 0}, {width, keySize, 0.08F},
                 color);
    auto& number = k.addComponent<TicketNumber>();
    number.animator = SceneKit::popOnTrigger(k, "Cap", "anim");
    return number;
}

GameObject& buildKeypad(Scene& scene, Transform& set, TicketManager& manager) {
    const engine::Quaternion facing = engine::Quaternion::euler(TicketBuilder::eyeAngles);
    GameObject& pad = Props::group(scene, &set, "Keypad");
    // The offset is turned by the camera's angles before it is added to the eye, so the keypad
    // keeps its place in the view, 3 units ahead and 1.12 down, whatever eyeAngles holds.
    pad.transform().setPosition(TicketBuilder::eye + facing * keypadFromEye);
    pad.transform().setRotation(facing);
    Transform& p = pad.transform();
    Props::shape(scene, &p, "Plate", Shape::RoundedBox, {0, 0, 0.05F},
                 {keySpacing * 3.4F, keySpacing * 4.3F, 0.04F}, Color::hex(0x3D3B4F));
    for (int digit = 0; digit <= 9; ++digit) {
        const int slot = digit == 0 ? 9 : digit - 1; // 1 to 9 in rows of three, 0 below 7
        // Digit 5 has slot 4, the middle column of the second row: x 0 and y 0.12. Digit 0 has
        // slot 9, the left column of the fourth row: x -0.24 and y -0.36.
        const Vector3 at{keySpacing * static_cast<float>(slot % 3 - 1),
                         keySpacing * (1.5F - static_cast<float>(slot / 3)), 0};
        TicketNumber& k = key(scene, p, "Key", at, keySize, ScreenStyle::cream);
        k.number = digit;
        buildDigit(scene, *k.transform().find("Cap"), digit);
    }
    // Fills the two columns to the right of 0. Centred at x 0.12 and 0.455 wide, it runs from
    // -0.1075 to 0.3475, exactly the outer edges of the keys above it.
    TicketNumber& enter = key(scene, p, "Enter", {keySpacing * 0.5F, -1.5F * keySpacing, 0},
                              keySize + keySpacing, ScreenStyle::green);
    // The number of this key is not set here, so a search for a digit has to rule out the enter
    // key first, as the bot does.
    enter.enter = true;
    Transform& cap = *enter.transform().find("Cap");
    // A short and a long stroke, turned 45 degrees in opposite directions, meet to form the tick.
    Props::shape(scene, &cap, "Tick", Shape::Box, {-0.05F, -0.02F, -0.045F}, {0.1F, 0.03F, 0.01F},
                 Color::white(), {0, 0, -45.0F});
    Props::shape(scene, &cap, "Tick", Shape::Box, {0.04F, 0.02F, -0.045F}, {0.18F, 0.03F, 0.01F},
                 Color::white(), {0, 0, 45.0F});
    // A mask with one bit per layer, not the layer's number: layer 8 becomes 256.
    manager.layer = 1 << TicketBuilder::keyLayer;
    // Lies 0.646 above the centre of the pad: half the plate's height, 0.516, plus 0.13. buildPass
    // finds it by this name.
    Props::group(scene, &p, "TypedAnchor", typedAbovePad);
    return pad;
}

void buildPass(Transform& interface, TicketManager& manager, const GameObject& keypad) {
    GameObject& holder =
        ScreenKit::group(interface, "BoardingPass", engine::Ui::at({0.5F, 1.0F}, passPlace, passSize));
    // The holder carries the layout position and is what the manager shows and hides; the inner
    // Pass is the child given to the pop animation.
    GameObject& pass = ScreenKit::group(holder.transform(), "Pass");
    Transform& p = pass.transform();
    ScreenKit::picture(p, "Paper", engine::Ui::stretch(), ScreenStyle::cream, ScreenStyle::rounded);
    ScreenKit::picture(p, "Band", engine::Ui::at({0.5F, 1.0F}, {0, -40.0F}, {passSize.x, 80.0F}),
                       ScreenStyle::blue, ScreenStyle::rounded);
    ScreenKit::label(p, "Title", engine::Ui::at({0.5F, 1.0F}, {0, -40.0F}, {passSize.x - 20.0F, 70.0F}),
                     "BOARDING PASS", ScreenStyle::smallFont, ScreenStyle::white, true);
    manager.ticketText.emplace_back(
        ScreenKit::label(p, "Number", engine::Ui::at({0.5F, 0.5F}, {-110.0F, -35.0F}, {460.0F, 150.0F}), "",
                         ScreenStyle::titleFont, ScreenStyle::ink, true));
    ScreenKit::label(p, "SeatTitle", engine::Ui::at({0.5F, 0.5F}, {235.0F, 10.0F}, {220.0F, 60.0F}), "SEAT",
                     ScreenStyle::badgeFont, ScreenStyle::mutedInk, true);
    manager.seatText.emplace_back(
        ScreenKit::label(p, "Seat", engine::Ui::at({0.5F, 0.5F}, {235.0F, -60.0F}, {220.0F, 80.0F}), "",
                         ScreenStyle::headingFont, ScreenStyle::ink, true));
    manager.boardingPass.emplace_back(holder);
    manager.ticketAnimator.push_back(SceneKit::popOnTrigger(holder, "Pass", "anim"));

    // A sibling of the pass holder and not its child, so hideTicket leaves the typed digits on the
    // screen.
    GameObject& typed = ScreenKit::group(interface, "Typed", engine::Ui::at({0.5F, 0.5F}, {}, typedSize));
    typed.addComponent<Follow3D>().objectToFollow = keypad.transform().find("TypedAnchor")->gameObject();
    ScreenKit::picture(typed.transform(), "Back", engine::Ui::stretch(), ScreenStyle::pillBack,
                       ScreenStyle::pill);
    manager.writtingTicketText.emplace_back(
        ScreenKit::label(typed.transform(), "Digits", engine::Ui::stretch(), "", ScreenStyle::headingFont,
                         ScreenStyle::ink, true));
}

} // namespace

TicketBuilder::Result TicketBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = scene.createObject("TicketSet");
    auto& manager = scene.createObject("TicketManager").addComponent<TicketManager>();
    for (int i = 0; i < sceneryCount; ++i) {
        buildScenery(scene, set.transform(), sceneries[static_cast<std::size_t>(i)], i, manager);
    }
    buildGate(scene, set.transform());
    buildQueue(scene, set.transform(), manager);
    // Has to come before buildPass, which looks up TypedAnchor under the keypad.
    const GameObject& keypad = buildKeypad(scene, set.transform(), manager);
    auto& interface = engine::Ui::createPanel(interfaceRoot, "TicketInterface");
    buildPass(interface.transform(), manager, keypad);
    // The manager lives on an object of its own and is not part of the result.
    return {set, interface.gameObject()};
}

} // namespace game
