/*
 * Builds a whole chest in code: the coloured boxes and cylinders, the opening clip, the particle
 * effects, the tap area and the Chest component that ties them together. build makes the root and
 * hangs everything on it, while the helpers fill in the model and append their effects to the
 * Chest's lists. The clip finds its targets by path from the root and hands over to Chest through
 * named events, so object names, event names and Chest's registered operations have to agree.
 * burstTime is the shared beat that lines the clip up with the best prize's confetti.
 */
#include "game/rewards/ChestModel.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/ParticleSystem.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/rewards/Chest.h"
#include "game/rewards/ChestButton.h"

#include <memory>

namespace game {

using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

const Color wood = Color::hex(0x9A5B2E);
const Color darkWood = Color::hex(0x7A4522);
const Color rug = Color::hex(0x7A5BB0);
// The game's own palette, so the bursts match the coins and buttons around them.
constexpr Color gold = ScreenStyle::gold;
constexpr Color darkGold = ScreenStyle::darkGold;
constexpr Color coral = ScreenStyle::coral;
constexpr Color blue = ScreenStyle::blue;
constexpr Color purple = ScreenStyle::purple;
constexpr Color mint = ScreenStyle::green;
constexpr Color orange = ScreenStyle::orange;

constexpr Vector3 bodySize{1.0F, 0.6F, 0.7F};
// Slightly deeper than the 0.7 body: hinged at z 0.35, the lid ends at -0.39, which is 0.04 past
// the front face.
constexpr float lidDepth = 0.74F;
// The short gap lets the explosion get going before the chest is swapped for its reward.
constexpr float revealTime = ChestModel::burstTime + 0.05F;
// A turn of -90 degrees about x points an emitter's +z straight up.
constexpr Vector3 up{-90.0F, 0.0F, 0.0F}; // cones and boxes emit along +z
const Vector3 closedScale = Vector3::one();
// The low pose is wide and the tall pose narrow, so the chest seems to keep its bulk.
const Vector3 squashed{1.07F, 0.93F, 1.07F};
const Vector3 stretched{0.94F, 1.12F, 0.94F};

Vector3 lidAngle(float degrees) {
    return {degrees, 0.0F, 0.0F}; // the front edge swings up and back about the hinge
}

Vector3 tilt(float degrees) {
    return {0.0F, 0.0F, degrees};
}

// The lid rattles twice as the key turns, then bursts open; the events hand over to the reward.
AnimationClip opening() {
    // The clip ends at revealTime, together with its last two events, so a change of length has to
    // keep them inside.
    AnimationClip clip("open", revealTime);
    // ChestBody and Lid are the names given in build and lid; a rename there has to be made here
    // too, or the curves lose their target.
    clip.addLocalEulerAngles("ChestBody/Lid", {{0.0F, lidAngle(0.0F)},
                                               {0.08F, lidAngle(14.0F)},
                                               {0.16F, lidAngle(0.0F)},
                                               {0.24F, lidAngle(18.0F)},
                                               {0.32F, lidAngle(0.0F)},
                                               {0.48F, lidAngle(115.0F)}});
    // The body rocks to alternate sides and is level again by 0.42, before the lid is fully open
    // at 0.48.
    clip.addLocalEulerAngles("ChestBody", {{0.0F, tilt(0.0F)},
                                           {0.08F, tilt(4.0F)},
                                           {0.2F, tilt(-4.0F)},
                                           {0.32F, tilt(3.0F)},
                                           {0.42F, tilt(0.0F)}});
    clip.addLocalScale("ChestBody", {{0.0F, closedScale},
                                     {0.12F, squashed},
                                     {0.24F, closedScale},
                                     {0.36F, squashed},
                                     {0.48F, stretched},
                                     {ChestModel::burstTime, closedScale}});
    clip.addEvent(ChestModel::burstTime, "explosion");
    clip.addEvent(revealTime, "showReward");
    clip.addEvent(revealTime, "deactivateChest");
    return clip;
}

// The closed pose, written whenever the room shows again (the animator starts over on each visit).
AnimationClip closed() {
    AnimationClip clip("closed", 0.1F);
    // These are the same targets and properties the opening clip moves, so nothing of its last
    // pose, such as the lid at 115 degrees, is left over.
    clip.addLocalEulerAngles("ChestBody/Lid", {{0.0F, lidAngle(0.0F)}});
    clip.addLocalEulerAngles("ChestBody", {{0.0F, tilt(0.0F)}});
    clip.addLocalScale("ChestBody", {{0.0F, closedScale}});
    return clip;
}

std::shared_ptr<engine::AnimatorController> openingController() {
    auto controller = std::make_shared<engine::AnimatorController>("chest");
    controller->addState("Closed", closed());
    controller->addState("Open", opening());
    // Chest sets this trigger from both openChest and openSmallChest. No transition leads back to
    // Closed.
    controller->addAnyStateTransition("Open").whenTrigger("openChest");
    return controller;
}

void body(engine::Scene& scene, Transform& chest) {
    const float h = bodySize.y;
    Props::box(scene, &chest, "Wood", {0, h * 0.5F, 0}, bodySize, wood);
    // The body is solid, so the treasure is a thin sheet on top of it, from 0.60 to 0.62 high. It
    // lies inside the lid's slab while the chest is closed and shows once the lid swings up.
    Props::box(scene, &chest, "Treasure", {0, h + 0.01F, 0}, {bodySize.x - 0.1F, 0.02F, bodySize.z - 0.1F},
               gold);
    Props::box(scene, &chest, "Foot", {0, 0.04F, 0}, {1.06F, 0.08F, 0.76F}, darkWood);
    for (const float x : {-0.32F, 0.32F}) {
        // The extra 0.02 makes the bands stand 0.01 proud of the wood, since faces in the same
        // plane would flicker.
        Props::box(scene, &chest, "Band", {x, h * 0.5F, 0}, {0.1F, h + 0.02F, bodySize.z + 0.02F}, darkGold);
    }
    // The front is at -z. The lock's face lies at -0.40 and the keyhole's at -0.415, so the hole
    // shows in front of the lock.
    Props::box(scene, &chest, "Lock", {0, h - 0.1F, -bodySize.z * 0.5F - 0.02F}, {0.2F, 0.24F, 0.06F}, gold);
    Props::box(scene, &chest, "Keyhole", {0, h - 0.12F, -bodySize.z * 0.5F - 0.055F}, {0.05F, 0.09F, 0.02F},
               darkWood);
}

// Hinged at the body's back top edge; its pieces reach forward from there.
void lid(engine::Scene& scene, Transform& chest) {
    GameObject& hinge = Props::group(scene, &chest, "Lid", {0, bodySize.y, bodySize.z * 0.5F});
    Transform* t = &hinge.transform();
    // The lid's centre seen from the hinge, -0.37: a piece 0.74 deep placed there begins exactly
    // at the hinge line.
    const float middle = -lidDepth * 0.5F;
    Props::box(scene, t, "Slab", {0, 0.08F, middle}, {1.04F, 0.16F, lidDepth}, wood);
    // The quarter turn lays the cylinder along the chest's width. Its centre is at the slab's top,
    // 0.16, so the lower half is buried and the upper half makes the rounded lid.
    Props::shape(scene, t, "Dome", Shape::Cylinder, {0, 0.16F, middle}, {0.3F, 0.52F, lidDepth}, wood,
                 tilt(90.0F));
    for (const float x : {-0.32F, 0.32F}) {
        Props::shape(scene, t, "Band", Shape::Cylinder, {x, 0.16F, middle}, {0.33F, 0.05F, lidDepth + 0.02F},
                     darkGold, tilt(90.0F));
        Props::box(scene, t, "BandSide", {x, 0.08F, middle}, {0.1F, 0.17F, lidDepth + 0.02F}, darkGold);
    }
    Props::box(scene, t, "Latch", {0, 0.04F, -lidDepth - 0.01F}, {0.14F, 0.12F, 0.05F}, gold);
}

// An effect at the chest's heart that plays only when asked, in the room's own space so it rides
// along with the room.
ParticleSystem& emitter(engine::Scene& scene, Transform& parent, const char* name, Vector3 euler) {
    GameObject& object = Props::group(scene, &parent, name, {0, bodySize.y * 0.6F, 0}, euler);
    auto& effect = object.addComponent<ParticleSystem>();
    // With no looping and no steady rate, an effect emits just the bursts its builder sets, one
    // run for each play.
    effect.main.looping = false;
    effect.main.playOnAwake = false;
    effect.main.simulationSpace = ParticleSystem::SimulationSpace::Local;
    effect.emission.rateOverTime = 0.0F;
    // The white material leaves the colour to startColor, and the gradient fades the alpha alone.
    effect.material = Props::material(Color::white());
    effect.colorOverLifetime = engine::ColorGradient(Color::white(), Color::white().withAlpha(0.0F));
    return effect;
}

// The chest bursts: gold sparks all round, wood chips thrown up and a puff the chest vanishes in.
void chestExplosion(engine::Scene& scene, Transform& parent, Chest& chest) {
    GameObject& group = Props::group(scene, &parent, "ChestExplosion");
    ParticleSystem& sparks = emitter(scene, group.transform(), "Sparks", {});
    sparks.main.duration = 0.2F;
    sparks.main.startLifetime = {0.5F, 0.9F};
    sparks.main.startSpeed = {2.5F, 5.0F};
    sparks.main.startSize = {0.2F, 0.35F};
    sparks.main.startColor = {gold, orange};
    sparks.main.gravityModifier = 0.4F;
    sparks.emission.bursts = {{0.0F, 45}};
    sparks.shape.type = ParticleSystem::ShapeType::Sphere;
    sparks.shape.radius = 0.3F;
    ParticleSystem& chips = emitter(scene, group.transform(), "Chips", up);
    chips.main.duration = 0.2F;
    chips.main.startLifetime = {0.45F, 0.7F};
    chips.main.startSpeed = {2.5F, 4.0F};
    chips.main.startSize = {0.22F, 0.34F};
    chips.main.startColor = {wood, darkWood};
    // Twice the sparks' pull, so the chips drop back like heavier pieces.
    chips.main.gravityModifier = 0.8F;
    chips.emission.bursts = {{0.0F, 14}};
    chips.shape.angle = 50.0F;
    chips.shape.radius = 0.35F;
    ParticleSystem& puff = emitter(scene, group.transform(), "Puff", {});
    puff.main.duration = 0.2F;
    puff.main.startLifetime = {0.35F, 0.55F};
    puff.main.startSpeed = {0.4F, 1.0F};
    puff.main.startSize = {0.8F, 1.2F};
    puff.main.startColor = Color::white().withAlpha(0.55F);
    puff.emission.bursts = {{0.0F, 10}};
    puff.shape.type = ParticleSystem::ShapeType::Sphere;
    puff.shape.radius = 0.35F;
    // Each puff grows from 0.6 to 1.4 times its start size: one of 1.2 ends at 1.68, wider than
    // the chest's body.
    puff.sizeOverLifetime = {0.6F, 1.4F};
    for (ParticleSystem* effect : {&sparks, &chips, &puff}) {
        chest.chestExplosion.emplace_back(*effect);
    }
}

// The best prize's fountain: it is played with the tap and waits for the chest's burst, then throws
// confetti of two colour pairs high and glitter rains for a moment.
ParticleSystem& confetti(engine::Scene& scene, Transform& parent, const char* name, Color from, Color to) {
    ParticleSystem& effect = emitter(scene, parent, name, up);
    effect.main.duration = 1.0F;
    effect.main.startLifetime = {1.4F, 2.2F};
    effect.main.startSpeed = {4.0F, 6.5F};
    effect.main.startSize = {0.22F, 0.34F};
    effect.main.startColor = {from, to};
    effect.main.gravityModifier = 0.6F;
    // An effect that does not loop has no burst after its duration, so burstTime has to stay under
    // the 1 second set above.
    effect.emission.bursts = {{ChestModel::burstTime, 60}};
    effect.shape.angle = 30.0F;
    effect.shape.radius = 0.3F;
    effect.colorOverLifetime = {}; // confetti keeps its colour to the end
    return effect;
}

void bestPrizeExplosion(engine::Scene& scene, Transform& parent, Chest& chest) {
    GameObject& group = Props::group(scene, &parent, "BestPrizeExplosion");
    ParticleSystem& warm = confetti(scene, group.transform(), "ConfettiWarm", coral, gold);
    ParticleSystem& cool = confetti(scene, group.transform(), "ConfettiCool", blue, mint);
    ParticleSystem& glitter = emitter(scene, group.transform(), "Glitter", {});
    glitter.main.duration = 2.0F;
    glitter.main.startLifetime = {0.6F, 1.1F};
    glitter.main.startSpeed = {0.3F, 1.2F};
    glitter.main.startSize = {0.2F, 0.32F};
    glitter.main.startColor = {gold, purple};
    glitter.main.gravityModifier = -0.1F; // it floats up around the prize
    // Times count from the tap, as for the confetti: three waves, 110 particles in all, the last
    // at 1.4 seconds and so inside the 2 second run.
    glitter.emission.bursts = {{ChestModel::burstTime, 50}, {1.0F, 30}, {1.4F, 30}};
    glitter.shape.type = ParticleSystem::ShapeType::Sphere;
    glitter.shape.radius = 0.7F;
    for (ParticleSystem* effect : {&warm, &cool, &glitter}) {
        chest.bestPrizeExplosion.emplace_back(*effect);
    }
}

} // namespace

ChestModel::Built ChestModel::build(engine::Scene& scene, Transform& parent, const char* name,
                                    const char* buttonName, Vector3 at) {
    GameObject& root = Props::group(scene, &parent, name, at);
    auto& chest = root.addComponent<Chest>();
    Transform& t = root.transform();
    Props::shape(scene, &t, "Rug", Shape::Cylinder, {0, 0.005F, 0}, {1.35F, 0.005F, 1.05F}, rug);
    // Whatever hangs under ChestBody vanishes when deactivateChest hides it. The rug, the effects
    // and the reward anchor belong to the root instead and stay.
    GameObject& model = Props::group(scene, &t, "ChestBody");
    body(scene, model.transform());
    lid(scene, model.transform());
    GameObject& hitbox = Props::group(scene, &model.transform(), buttonName);
    // One box, from about -0.03 to 0.93 high, covers the body and the closed lid. As a child of
    // ChestBody it is hidden with it, so a chest that has finished opening takes no more taps.
    SceneKit::staticBox(hitbox, {0, 0.45F, 0}, {1.1F, 0.95F, 0.85F});
    auto& button = hitbox.addComponent<ChestButton>();
    chest.chestObj = model;
    chestExplosion(scene, t, chest);
    bestPrizeExplosion(scene, t, chest);
    // The animator shares the root with Chest: the clip's paths start here, and its events name
    // operations of that component.
    chest.animator = root.addComponent<engine::Animator>(openingController());
    GameObject& anchor = Props::group(scene, &t, "RewardAnchor", {0, bodySize.y * 0.6F, 0});
    // The chest's number, labels and reward objects and the button's onTap are not set here; the
    // caller gets the parts it needs to fill them in.
    return {chest, button, anchor};
}

} // namespace game
