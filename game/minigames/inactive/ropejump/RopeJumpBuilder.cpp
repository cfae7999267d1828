/*
 * Builds the rope game's scene in code: the sceneries, the turning rope with its two turners, the
 * player and the other kids. Each helper hangs its objects under one set and hands the manager the
 * references it needs. Timing lives in the animation clips, whose events mark when the rope is
 * safe, when the others decide and when a fall is checked. The event, trigger and state names are
 * plain strings, so they must match those used by the components that answer or fire them.
 */
#include "game/minigames/inactive/ropejump/RopeJumpBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/kit/KidFigure.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/minigames/inactive/ropejump/RopeJumpKid.h"
#include "game/minigames/inactive/ropejump/RopeJumpManager.h"
#include "game/minigames/inactive/ropejump/RopeJumpOtherKid.h"
#include "game/minigames/inactive/ropejump/RopeJumpRope.h"

#include <array>
#include <string>
#include <utility>

namespace game {

using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the rope and the row.
constexpr float placeSpacing = 0.88F;
constexpr float ropePivotY = 1.1F;
constexpr float ropeRadius = 1.04F;
// The cord reaches 3.8 to either side, just short of the turners standing at 3.9.
constexpr float ropeLength = 7.6F;
constexpr float turnerX = 3.9F;
constexpr float facingCamera = 180.0F;
constexpr float jumpHeight = 0.75F;
constexpr Vector3 limpBox{0.5F, 1.3F, 0.4F};

constexpr Color playerShirt = Color::hex(0x5DA9E9);
constexpr Color ropeColor = Color::hex(0xE5484D);
constexpr std::array<Color, 5> shirts{Color::hex(0xFFA94D), Color::hex(0x9B8CFF), Color::hex(0x5CC98B),
                                      Color::hex(0xFF7A7A), Color::hex(0xFFC93C)};
// Kids index this table directly, without wrapping, so it needs at least kidCount entries. Shirts
// do wrap: a kid with index 5 would get shirt 0 again.
constexpr std::array<Color, 6> hairs{Color::hex(0x5B3A29), Color::hex(0x2B2B30), Color::hex(0xE0B050),
                                     Color::hex(0xA0522D), Color::hex(0x3D2B1F), Color::hex(0x8B5A2B)};

struct SceneryLook {
    const char* name;
    Color ground;
    Color back;
    Color accent;
};

// The order must agree with the switch in buildScenery, which picks the props by index while the
// colours and name come from here.
constexpr std::array<SceneryLook, RopeJumpBuilder::sceneryCount> sceneries{{
    {"SchoolYard", Color::hex(0xB8B3AD), Color::hex(0xF2C14E), Color::hex(0xB5523B)},
    {"Park", Color::hex(0x7CC36A), Color::hex(0x8FD3F4), Color::hex(0x3F8E4A)},
    {"Gym", Color::hex(0xD9A066), Color::hex(0xE9ECEF), Color::hex(0x5DA9E9)},
}};

// Chalked on the ground in front of the row, where the eye sees all of it: single and paired squares.
void hopscotch(Scene& scene, Transform& yard, Color chalk) {
    constexpr std::array<int, 6> squaresInRow{1, 1, 2, 1, 2, 1};
    constexpr Vector3 nearest{-1.9F, 0.005F, -5.0F};
    constexpr float step = 0.58F;
    constexpr Vector3 square{0.5F, 0.01F, 0.5F};
    for (std::size_t row = 0; row < squaresInRow.size(); ++row) {
        const int count = squaresInRow[row];
        for (int i = 0; i < count; ++i) {
            // A pair sits at -0.29 and 0.29 about the middle line. With squares 0.5 wide, that
            // leaves the same 0.08 gap across as the step leaves between rows.
            const float side = count == 1 ? 0.0F : (static_cast<float>(i) - 0.5F) * step;
            Props::box(scene, &yard, "Hopscotch", nearest + Vector3{side, 0, step * static_cast<float>(row)},
                       square, chalk);
        }
    }
}

// Builds one scenery under its own root and appends that root to the manager's list, so the list
// order is the order of the calls. All the roots are left as created; choosing which one shows is
// not done here.
void buildScenery(Scene& scene, Transform& set, const SceneryLook& look, int index,
                  RopeJumpManager& manager) {
    GameObject& root = Props::group(scene, &set, look.name);
    Transform* r = &root.transform();
    Props::box(scene, r, "Ground", {0, -0.05F, 4.0F}, {40.0F, 0.1F, 40.0F}, look.ground);
    switch (index) {
    case 0: // the school wall with its windows
        Props::box(scene, r, "Wall", {0, 3.0F, 7.0F}, {30.0F, 6.0F, 0.4F}, look.back);
        for (const float x : {-6.0F, -2.0F, 2.0F, 6.0F}) {
            Props::box(scene, r, "Window", {x, 3.4F, 6.75F}, {2.2F, 1.8F, 0.1F}, Color::hex(0x9DD7F5));
        }
        hopscotch(scene, *r, look.accent);
        break;
    case 1: // a park: trees and a bench
        for (const float x : {-7.0F, -3.5F, 3.5F, 7.5F}) {
            Props::tree(scene, r, {x, 0, 6.0F}, 1.6F, look.accent);
        }
        Props::box(scene, r, "Bench", {4.0F, 0.45F, 4.0F}, {2.2F, 0.15F, 0.6F}, Color::hex(0xA8784F));
        break;
    default: // the gym hall: walls, a court line and wall bars
        // Up past the top of the view: no sky shows over a hall.
        Props::box(scene, r, "Wall", {0, 8.0F, 7.0F}, {30.0F, 16.0F, 0.4F}, look.back);
        Props::box(scene, r, "Line", {0, 0.005F, 1.8F}, {14.0F, 0.01F, 0.1F}, look.accent);
        // Steps of 0.5 are exact in floating point, so the bar at -4 is included and seven are
        // made. A step such as 0.1 could miss the end through rounding.
        for (float x = -7.0F; x <= -4.0F; x += 0.5F) {
            Props::box(scene, r, "WallBar", {x, 1.6F, 6.7F}, {0.08F, 3.2F, 0.08F}, Color::hex(0xA8784F));
        }
        break;
    }
    // A collider separate from the visible ground, with its top at height 0 where the kids stand.
    // It hangs under the scenery's root, so each scenery brings its own floor.
    auto& ground = Props::group(scene, r, "Floor", {0, -0.05F, 0});
    SceneKit::staticBox(ground, {}, {40.0F, 0.1F, 40.0F});
    manager.playgroundType.emplace_back(root);
}

// Idle, a walk, and five jumps over the rope, each ending with the event "jumpFinished".
std::shared_ptr<engine::AnimatorController> jumpController() {
    // Extends the walking controller instead of starting afresh; the jumps return to its "Idle"
    // state, so that name must exist there.
    auto controller = KidFigure::walkController();
    const float top = RopeJumpBuilder::jumpSeconds * 0.5F;
    const float end = RopeJumpBuilder::jumpSeconds;
    for (int variant = 0; variant < RopeJumpOtherKid::jumpVariants; ++variant) {
        const std::string name = "jump" + std::to_string(variant);
        AnimationClip clip(name, end);
        // The last variant is simply a higher jump, 0.75 * 1.25 = 0.9375, and needs no extra
        // motion in the switch below.
        const float height = variant == 4 ? jumpHeight * 1.25F : jumpHeight;
        clip.addLocalPosition("Body", {{0.0F, Vector3{}}, {top, Vector3{0, height, 0}}, {end, Vector3{}}});
        switch (variant) {
        case 1: // arms up
            for (const auto& [arm, roll] :
                 {std::pair{"Body/ArmL", -150.0F}, std::pair{"Body/ArmR", 150.0F}}) {
                // The arms are children of Body, so this roll adds to the rise already set on
                // Body. Left and right use opposite signs to mirror each other.
                clip.addLocalEulerAngles(arm,
                                         {{0.0F, Vector3{}}, {top, Vector3{0, 0, roll}}, {end, Vector3{}}});
            }
            break;
        case 2: // a full turn
            // Ends on 360 degrees, the same pose as 0, so going back to Idle shows no snap. Ending
            // on 0 would turn the kid back again in the second half.
            clip.addLocalEulerAngles(
                "Body", {{0.0F, Vector3{}}, {top, Vector3{0, 180.0F, 0}}, {end, Vector3{0, 360.0F, 0}}});
            break;
        case 3: // a tuck
            clip.addLocalEulerAngles("Body",
                                     {{0.0F, Vector3{}}, {top, Vector3{-20.0F, 0, 0}}, {end, Vector3{}}});
            break;
        default:
            break;
        }
        clip.addEvent(end, "jumpFinished");
        controller->addState(name, std::move(clip));
        // The trigger has the same name as the state, so a caller picks a variant by firing
        // "jump0", "jump1" and so on, from whatever state the figure is in. The exit time of 1
        // lets the clip run to its end, where the event sits.
        controller->addAnyStateTransition(name).whenTrigger(name);
        controller->addTransition(name, "Idle").setExitTime(1.0F);
    }
    return controller;
}

// Makes a puff that stays silent until something plays it: it neither starts by itself nor loops,
// and the steady rate is zero, so the particles come from the single burst of 12. The cap of 30
// has room for two overlapping bursts but not for a third in full.
engine::Ref<engine::ParticleSystem> dust(Scene& scene, Transform& kid) {
    GameObject& emitter = Props::group(scene, &kid, "Dust", {0, 0.05F, 0}, {-90.0F, 0, 0});
    auto& puff = emitter.addComponent<engine::ParticleSystem>();
    puff.main.playOnAwake = false;
    puff.main.looping = false;
    puff.main.duration = 0.3F;
    puff.main.startLifetime = {0.3F, 0.5F};
    puff.main.startSpeed = {0.6F, 1.2F};
    puff.main.startSize = {0.08F, 0.14F};
    puff.main.maxParticles = 30;
    puff.emission.rateOverTime = 0.0F;
    puff.emission.bursts.push_back({0.0F, 12});
    puff.shape.angle = 80.0F;
    puff.shape.radius = 0.2F;
    puff.sizeOverLifetime = {1.0F, 0.3F};
    puff.material = Props::material(Color::hex(0xFFFFFF, 0.8F));
    return puff;
}

// Gives a kid two figures with the same look: one driven by the animator, and a limp one with a
// rigid body for falling. Both hang under the same root, so they share its place and facing. The
// limp figure starts switched off; otherwise both would show and the body would be simulated from
// the start.
RopeJumpOtherKid& buildKid(Scene& scene, Transform& set, const char* name, const KidFigure::Look& look,
                           const std::shared_ptr<engine::AnimatorController>& controller, bool isPlayer) {
    GameObject& root = Props::group(scene, &set, name, {}, {0, facingCamera, 0});
    auto& kid = root.addComponent<RopeJumpOtherKid>();
    kid.player = isPlayer;
    GameObject& animated = KidFigure::build(scene, &root.transform(), "AnimatedModel", look);
    kid.animator = animated.addComponent<engine::Animator>(controller);
    animated.addComponent<RopeJumpKid>().otherKid = !isPlayer;
    kid._animatedModel = animated;
    GameObject& limp = KidFigure::build(scene, &root.transform(), "Ragdoll", look);
    GameObject& body = limp.transform().find("Body")->gameObject();
    auto& rigid = body.addComponent<engine::Rigidbody>();
    rigid.setMass(1.0F);
    // The box is centred at half its height, 0.65, so its underside meets the origin of Body.
    SceneKit::boxCollider(body, {0, limpBox.y * 0.5F, 0}, limpBox, false);
    kid.rigid.emplace_back(rigid);
    kid._ragdoll = limp;
    limp.setActive(false);
    GameObject& shadow = Props::shape(scene, &root.transform(), "Shadow", Shape::Cylinder, {0, 0.005F, 0},
                                      {0.6F, 0.005F, 0.6F}, Color::hex(0x1E1B2E, 0.25F));
    kid.animatedModelObjs.emplace_back(shadow);
    kid.jumpExplosion.push_back(dust(scene, root.transform()));
    return kid;
}

void buildKids(Scene& scene, Transform& set, RopeJumpManager& manager) {
    const auto controller = jumpController();
    RopeJumpOtherKid& player =
        buildKid(scene, set, "Player", {playerShirt, Color::hex(0x2B2B30)}, controller, true);
    Transform& head = *player.transform().find("AnimatedModel")->find("Body");
    Transform& limpHead = *player.transform().find("Ragdoll")->find("Body");
    // The cap goes on both figures, so the player can still be told apart once the limp one is
    // shown. It hangs from Body because the jump clips move Body, not the root.
    for (Transform* body : {&head, &limpHead}) {
        Props::shape(scene, body, "Cap", Shape::Cylinder, {0, 1.27F, 0.02F}, {0.38F, 0.05F, 0.38F},
                     Color::hex(0xE5484D));
    }
    manager.player = player.gameObject();
    manager.playerPos = Props::group(scene, &set, "PlayerPos", {}, {0, facingCamera, 0});
    for (int i = 0; i < RopeJumpBuilder::kidCount; ++i) {
        const std::string name = "Kid" + std::to_string(i);
        RopeJumpOtherKid& kid = buildKid(
            scene, set, name.c_str(),
            {shirts[static_cast<std::size_t>(i) % shirts.size()], hairs[static_cast<std::size_t>(i)]},
            controller, false);
        // These three lists grow together, so one index means the same kid in each: the object,
        // the shirt of the animated figure and the shirt of the limp one. Adding to one list alone
        // would pair kids with the wrong shirts.
        manager.otherKids.emplace_back(kid.gameObject());
        manager.rendOtherStudent.emplace_back(*KidFigure::shirtOf(*kid._animatedModel));
        manager.rendRagdollStudent.emplace_back(*KidFigure::shirtOf(*kid._ragdoll));
    }
    // Three places on each side, at 0.88, 1.76 and 2.64 from the middle. Zero is left out because
    // the player stands there.
    for (const float x : {-3.0F, -2.0F, -1.0F, 1.0F, 2.0F, 3.0F}) {
        manager.otherKidsPosition.emplace_back(
            Props::group(scene, &set, "Place", {x * placeSpacing, 0, 0}, {0, facingCamera, 0}));
    }
    for (const Color shirt : shirts) {
        manager.otherKidsMats.push_back(Props::material(shirt));
    }
}

// The rope turns a full circle about the row per swing: at the top when the swing starts, sweeping the
// ground half way.
void buildRope(Scene& scene, Transform& set, RopeJumpManager& manager) {
    for (const float x : {-turnerX, turnerX}) {
        GameObject& turner =
            KidFigure::build(scene, &set, "Turner", {Color::hex(0x3D3B4F), Color::hex(0x5B3A29), 1.1F});
        turner.transform().setLocalPosition({x, 0, 0});
        turner.transform().setLocalEulerAngles({0, x < 0 ? 90.0F : -90.0F, 0});
    }
    GameObject& rope = Props::group(scene, &set, "Rope", {0, ropePivotY, 0});
    rope.addComponent<RopeJumpRope>();
    // The cord is offset from the pivot and laid along the row, so turning the parent about x
    // carries it round in a circle. With the offset upwards, an angle of 0 is the top and 180 is
    // the bottom.
    Props::shape(scene, &rope.transform(), "Cord", Shape::Cylinder, {0, ropeRadius, 0},
                 {0.09F, ropeLength * 0.5F, 0.09F}, ropeColor, {0, 0, 90.0F});
    const float turn = RopeJumpBuilder::swingSeconds;
    AnimationClip swing("swing", turn, true);
    // Quarter-turn keys tie the angle to the phase: 90 degrees at a quarter of the swing, 180 at
    // half. The last key equals the first pose, so the loop closes without a jump.
    swing.addLocalEulerAngles("", {{0.0F, Vector3{}},
                                   {turn * 0.25F, Vector3{90.0F, 0, 0}},
                                   {turn * 0.5F, Vector3{180.0F, 0, 0}},
                                   {turn * 0.75F, Vector3{270.0F, 0, 0}},
                                   {turn, Vector3{360.0F, 0, 0}}});
    // Every swing opens by declaring the rope safe, so one restarted after being stopped in the
    // unsafe part does not carry that state along.
    swing.addEvent(0.0F, "ropeSafe");
    // The builder's constants are fractions of a swing and are multiplied by its length to give
    // clip times. Changing swingSeconds therefore keeps the events at the same rope angles.
    swing.addEvent(turn * RopeJumpBuilder::othersDecide, "beforeJumpTrigger");
    swing.addEvent(turn * RopeJumpBuilder::notSafeFrom, "ropeNotSafe");
    swing.addEvent(turn * RopeJumpBuilder::fallCheck, "checkFall");
    swing.addEvent(turn * RopeJumpBuilder::safeFrom, "ropeSafe");
    AnimationClip rest("rest", 0.1F);
    rest.addLocalEulerAngles("", {{0.0F, Vector3{}}});
    auto controller = std::make_shared<engine::AnimatorController>("Rope");
    controller->addState("Rest", std::move(rest));
    // RopeJumpBot asks the animator for this state by name, so renaming it would stop the bot from
    // jumping.
    controller->addState("Swing", std::move(swing));
    controller->addAnyStateTransition("Swing").whenTrigger("anim");
    controller->addAnyStateTransition("Rest").whenTrigger("stop");
    manager.rope = rope.addComponent<engine::Animator>(controller);
}

} // namespace

RopeJumpBuilder::Result RopeJumpBuilder::build(Scene& scene) {
    GameObject& set = scene.createObject("RopeJumpSet");
    // The manager sits on an object of its own, outside the set, and must exist before the helpers
    // run because they fill its lists. Only the set is returned.
    auto& manager = scene.createObject("RopeJumpManager").addComponent<RopeJumpManager>();
    for (int i = 0; i < sceneryCount; ++i) {
        buildScenery(scene, set.transform(), sceneries[static_cast<std::size_t>(i)], i, manager);
    }
    buildRope(scene, set.transform(), manager);
    buildKids(scene, set.transform(), manager);
    return {set};
}

} // namespace game
