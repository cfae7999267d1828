/*
 * Builds the plank game's scene: one set per level with its track, gaps, train, river and scenery,
 * and besides them the manager, the pads' flash and the hint. A level's gaps are first laid out as
 * legs; both the spline the train follows and the pieces beside it come from these legs, so the
 * drawn track and the path agree. Within a leg, places are distances along its local z axis. The
 * manager's per-level lists are filled in level order, so one index means the same level in each.
 */
#include "game/minigames/plank/PlankBuilder.h"

#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/kit/SceneryDice.h"
#include "game/kit/ScreenStyle.h"
#include "game/kit/TrayFlashMat.h"
#include "game/minigames/plank/Plank.h"
#include "game/minigames/plank/PlankBridgeColor.h"
#include "game/minigames/plank/PlankFall.h"
#include "game/minigames/plank/PlankFinishLine.h"
#include "game/minigames/plank/PlankLevels.h"
#include "game/minigames/plank/PlankManager.h"
#include "game/minigames/plank/PlankPerfect.h"
#include "game/minigames/plank/TrainPlank.h"
#include "game/minigames/plank/TrainPlankCollider.h"
#include "game/minigames/plank/TrainPlankPhysics.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyModel.h"

#include <array>
#include <string>

namespace game::plank {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the track.
constexpr float firstRunway = 3.6F; // start to the first gap: the train rolls there before the tap
constexpr float runway = 2.2F;      // corner to the gap of a later leg
constexpr float finishAfterPad = 1.6F;
constexpr float keyAfterPad = 0.7F;
constexpr float keySize = 0.5F;
constexpr float splineTail = 4.0F; // track past the finish: the train brakes a second after it
constexpr float cornerEase = 0.5F; // control points this far from a corner keep the legs straight
constexpr float deckWidth = 0.8F;
constexpr float deckThickness = 0.16F;
constexpr float landWidth = 1.6F;
constexpr float landDepth = 0.7F;
constexpr float riverY = -0.32F;
constexpr float riverBedY = -1.8F;
constexpr float plankWidth = 0.55F;
constexpr float plankThickness = 0.06F;
constexpr float stopAhead = 0.15F; // the train's nose stops this far before the edge
// The locomotive comes first. The cars stand 0.9 apart and their bases are 0.78 long, which leaves
// 0.12 between them; the last one, at 0.2, still has deck under it, as the deck starts at -0.4.
constexpr std::array<float, 3> trainPartsAt{2.0F, 1.1F, 0.2F}; // distances along the track at the start

const Color wood = Color::hex(0xD9A066);
const Color rail = Color::hex(0x5C5A63);
const Color deckSide = Color::hex(0x6E5440);
const Color deckBottom = Color::hex(0x4A3A2E);
const Color padColor = Color::hex(0xF2C14E);
const Color padFlash = Color::hex(0xFFF6D8);
const Color perfectMark = Color::hex(0xE5484D);
const Color glow = Color::hex(0xFFE27A, 0.55F);

// A leg of track: where it starts, which way it runs and the gap it crosses.
struct Leg {
    Vector3 start;
    bool right; // along +x; otherwise along +z
    float runway;
    PlankGap gap;
    bool last;

    Vector3 direction() const { return right ? Vector3{1, 0, 0} : Vector3{0, 0, 1}; }
    float yaw() const { return right ? 90.0F : 0.0F; }
    // These are distances from the leg's start. With a runway of 3.6, a gap 1.0 wide, a landing of
    // 0.8 and a run of 1.5 after it, the gap spans 3.6 to 4.6, the pad ends at 5.4 and the leg is
    // 6.9 long. As the last leg it would have its finish at 7.0 and be 11.0 long.
    float nearEdge() const { return runway; }
    float farEdge() const { return runway + gap.width; }
    float padEnd() const { return farEdge() + gap.landing; }
    float finish() const { return padEnd() + finishAfterPad; }
    float length() const { return last ? finish() + splineTail : padEnd() + gap.runAfter; }
    Vector3 end() const { return start + direction() * length(); }
};

// Each leg starts where the one before it ends. Even ones run along +x and odd ones along +z, so
// the track advances in steps and does not double back. After a first leg 6.9 long, the second
// starts at (6.9, 0, 0) and runs along +z.
std::vector<Leg> layout(const PlankLevel& level) {
    std::vector<Leg> legs;
    Vector3 at{};
    for (std::size_t i = 0; i < level.gaps.size(); ++i) {
        const Leg leg{at, i % 2 == 0, i == 0 ? firstRunway : runway, level.gaps[i],
                      i + 1 == level.gaps.size()};
        legs.push_back(leg);
        at = leg.end();
    }
    return legs;
}

std::vector<Vector3> controlPoints(const std::vector<Leg>& legs) {
    std::vector<Vector3> points;
    for (const Leg& leg : legs) {
        points.push_back(leg.start);
        points.push_back(leg.start + leg.direction() * cornerEase);
        if (!leg.last) {
            points.push_back(leg.end() - leg.direction() * cornerEase);
        }
    }
    points.push_back(legs.back().end());
    return points;
}

// A box whose faces draw with three materials: sides, bottom, top (the bridge colour of the set).
std::shared_ptr<const engine::Mesh> deckMesh() {
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        const auto& box = *engine::Meshes::box();
        engine::Mesh::Data data{box.positions(), box.normals(), box.uvs(), {}, {}};
        std::array<std::vector<std::uint32_t>, 3> faces;
        const auto& indices = box.indices();
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            // One normal is enough to sort a triangle, as a box's faces are flat. The top goes to
            // run 2, which has to stay the slot that PlankBridgeColor repaints.
            const float up = box.normals()[indices[t]].y;
            auto& into = faces[up > 0.5F ? 2U : (up < -0.5F ? 1U : 0U)];
            into.insert(into.end(), {indices[t], indices[t + 1], indices[t + 2]});
        }
        for (const auto& run : faces) {
            // The run's start is read before its indices are appended. For a box of twelve
            // triangles the runs start at 0, 24 and 30 and hold 24, 6 and 6 indices.
            data.subMeshes.push_back(
                {static_cast<std::uint32_t>(data.indices.size()), static_cast<std::uint32_t>(run.size())});
            data.indices.insert(data.indices.end(), run.begin(), run.end());
        }
        return engine::Mesh::create("PlankDeck", std::move(data));
    }();
    return mesh;
}

std::shared_ptr<engine::Texture> ripples() {
    static const std::shared_ptr<engine::Texture> texture = [] {
        constexpr int size = 32;
        auto t = engine::Texture::create(size, size, engine::Color32{255, 255, 255, 255});
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Dashes five texels long sit in blocks of eight, and each block is shifted by 3
                // rows against the one before: the first has crests at y = 0 and 16, the second at
                // 13 and 29.
                const bool crest = (y + (x / 8) * 3) % 16 == 0 && x % 8 < 5;
                t->setPixel(
                    x, y, crest ? engine::Color32{255, 255, 255, 255} : engine::Color32{222, 232, 240, 255});
            }
        }
        return t;
    }();
    return texture;
}

// What the builders of one set hand to each other. The track has to be set before buildTrain(),
// which in turn sets the train; `planks` counts the gaps built so far and gives each plank its
// number within the set.
struct SetParts {
    Scene& scene;
    PlankManager& manager;
    const PlankLevel& level;
    GameObject& root;
    PlankBridgeColor& bridge;
    std::shared_ptr<engine::Material> pad;
    engine::Spline* track = nullptr;
    TrainPlank* train = nullptr;
    int planks = 0;
};

// Makes a tagged box over the stretch between two distances of the leg; the tag is what tells the
// stretches apart. From 3.35 to 3.45 it is centred at 3.4 and 0.1 deep, and in height it reaches
// from -0.2 to 0.6.
GameObject& volume(SetParts& set, Transform& leg, const char* tag, float from, float to) {
    GameObject& v = Props::group(set.scene, &leg, tag, {0, 0.2F, (from + to) * 0.5F});
    v.setTag(tag);
    SceneKit::boxCollider(v, {0, 0, 0}, {1.0F, 0.8F, to - from}, true);
    return v;
}

// The heights put the deck's top at y = 0: the deck is centred at -0.08 and 0.16 thick. The land
// under it spans -0.86 to -0.16, so its top stays above the river at -0.32.
void deck(SetParts& set, Transform& leg, float from, float to) {
    const float length = to - from;
    GameObject& land =
        Props::box(set.scene, &leg, "Land", {0, -deckThickness - landDepth * 0.5F, (from + to) * 0.5F},
                   {landWidth, landDepth, length}, set.level.earth);
    // This is a child of the land box, so its size and place are fractions of that box: 0.08 of a
    // depth of 0.7 makes a layer 0.056 thick.
    Props::box(set.scene, &land.transform(), "Grass", {0, 0.5F, 0}, {1.02F, 0.08F, 1.0F}, set.level.ground);
    GameObject& planks =
        Props::group(set.scene, &leg, "Deck", {0, -deckThickness * 0.5F, (from + to) * 0.5F});
    planks.transform().setLocalScale({deckWidth, deckThickness, length});
    auto& renderer = planks.addComponent<engine::MeshRenderer>(deckMesh(), Props::material(deckSide));
    renderer.setMaterials(
        {Props::material(deckSide), Props::material(deckBottom), Props::material(set.level.bridge)});
    set.bridge.meshRenderers.emplace_back(renderer);
    for (const float x : {-0.22F, 0.22F}) {
        Props::box(set.scene, &leg, "Rail", {x, 0.03F, (from + to) * 0.5F}, {0.07F, 0.06F, length}, rail);
    }
}

void landingPad(SetParts& set, Transform& leg, const Leg& l) {
    GameObject& pad =
        Props::box(set.scene, &leg, "LandingPad", {0, 0.005F, (l.farEdge() + l.padEnd()) * 0.5F},
                   {deckWidth + 0.04F, 0.012F, l.gap.landing}, padColor);
    // The pad gives up its own material for the one held by the flash effect, so a change of that
    // material's colour shows on the pads.
    pad.getComponent<engine::MeshRenderer>()->setSharedMaterial(0, set.pad);
    Props::box(set.scene, &leg, "PerfectMark", {0, 0.013F, (l.farEdge() + l.padEnd()) * 0.5F},
               {deckWidth + 0.05F, 0.012F, l.gap.landing * 0.2F}, perfectMark);
}

// Five bands across the pad: good, great, perfect in the middle, great, good.
void judgementVolumes(SetParts& set, Transform& leg, const Leg& l) {
    static constexpr std::array<const char*, 5> bands{"PlankGood", "PlankGreat", "PlankPerfect", "PlankGreat",
                                                      "PlankGood"};
    // With a landing of 1.0 each band is 0.2 long and the perfect one covers 0.4 to 0.6 past the
    // far edge. That is the fifth which landingPad() marks, so a change to the bands needs the
    // same change there.
    const float band = l.gap.landing / static_cast<float>(bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const float from = l.farEdge() + band * static_cast<float>(i);
        volume(set, leg, bands[i], from, from + band);
    }
}

// The board's foot is at the pivot, so scaling y lengthens it away from the foot alone. Its
// thickness lies on the -z side; after the tip of 90 degrees that side faces up, and the board
// rests on the deck at heights 0 to 0.06.
GameObject& plankBoard(Scene& scene, Transform* parent, const char* name) {
    return Props::box(scene, parent, name, {0, PlankBuilder::plankUnit * 0.5F, -plankThickness * 0.5F},
                      {plankWidth, PlankBuilder::plankUnit, plankThickness}, wood);
}

void buildPlank(SetParts& set, Transform& leg, const Leg& l) {
    GameObject& gap = Props::group(set.scene, &leg, "Gap", {0, 0, l.nearEdge()});
    auto& plank = gap.addComponent<Plank>();
    plank.number = set.planks++;
    // The tip lies flat at the plank's length: the range runs from the far edge to the pad's end.
    plank.minY = l.gap.width / PlankBuilder::plankUnit;
    // With a gap of 1.0 and a landing of 0.8, minY is 1.0 and maxY 1.8, each divided by plankUnit.
    // maxPlankLimit keeps its default of 0.5 here, so gaps have to be sized with it in mind: a
    // scale beyond it makes grow() call plankMaxStop().
    plank.maxY = (l.gap.width + l.gap.landing) / PlankBuilder::plankUnit;
    GameObject& pivot = Props::group(set.scene, &gap.transform(), "PlankPivot");
    pivot.transform().setLocalScale({0, 0, 0});
    plank.plankObject = pivot;
    Transform* p = &pivot.transform();
    plank.plankNormal = plankBoard(set.scene, p, "PlankBoard");

    // The tip sits at the board's far end under the pivot, so it travels with the plank's length
    // and fall. It starts switched off because tipOver() switches it on.
    GameObject& tip = Props::group(set.scene, p, "PlankTip", {0, PlankBuilder::plankUnit, 0});
    SceneKit::kinematicBody(tip, 0.1F);
    SceneKit::boxCollider(tip, {0, 0, 0}, {0.12F, 0.12F, 0.12F}, false);
    tip.addComponent<PlankPerfect>().plank = plank;
    tip.setActive(false);
    plank.plankPerfect = tip;

    GameObject& flash =
        Props::box(set.scene, p, "PlankGlow", {0, PlankBuilder::plankUnit * 0.5F, -plankThickness * 0.5F},
                   {plankWidth + 0.14F, PlankBuilder::plankUnit + 0.1F, plankThickness + 0.06F}, glow);
    flash.setActive(false);
    plank.plankFlash = flash;

    // A second board with a body of its own, for plankFall(). Under the pivot it takes the length
    // and the tilt that the plank has when it drops.
    GameObject& loose = Props::group(set.scene, p, "PlankLoose");
    loose.addComponent<engine::Rigidbody>().setMass(0.5F);
    SceneKit::boxCollider(loose, {0, PlankBuilder::plankUnit * 0.5F, -plankThickness * 0.5F},
                          {plankWidth, PlankBuilder::plankUnit, plankThickness}, false);
    plankBoard(set.scene, &loose.transform(), "PlankBoard");
    loose.setActive(false);
    plank.plankPhysics = loose;

    volume(set, leg, "Plank", l.nearEdge() - stopAhead - 0.1F, l.nearEdge() - stopAhead);
    GameObject& fall = volume(set, leg, "PlankFall", l.nearEdge(), l.farEdge());
    fall.addComponent<PlankFall>().plank = plank;
    judgementVolumes(set, leg, l);
}

engine::Ref<engine::ParticleSystem> confetti(Scene& scene, Transform* parent, Vector3 at) {
    GameObject& emitter = Props::group(scene, parent, "Confetti", at, {-90.0F, 0, 0});
    auto& effect = emitter.addComponent<engine::ParticleSystem>();
    effect.main.duration = 1.0F;
    effect.main.looping = false;
    effect.main.playOnAwake = false;
    effect.main.startLifetime = {1.2F, 1.8F};
    effect.main.startSpeed = {3.0F, 5.0F};
    effect.main.startSize = {0.08F, 0.14F};
    effect.main.startColor = {Color::hex(0xE5484D), Color::hex(0x5BC0EB)};
    effect.main.gravityModifier = 0.5F;
    effect.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    effect.main.maxParticles = 120;
    effect.emission.rateOverTime = 0.0F;
    // The whole effect is one burst of 80 at time 0, which fits within maxParticles; with
    // playOnAwake off it waits until it is played.
    effect.emission.bursts.push_back({0.0F, 80});
    effect.shape.angle = 30.0F;
    effect.shape.radius = 0.1F;
    effect.material = Props::material(Color::white());
    return effect;
}

void finishLine(SetParts& set, Transform& leg, const Leg& l) {
    GameObject& line = volume(set, leg, "PlankFinish", l.finish(), l.finish() + 0.1F);
    GameObject& arch = Props::group(set.scene, &leg, "FinishArch", {0, 0, l.finish()});
    Transform* a = &arch.transform();
    for (const float x : {-0.6F, 0.6F}) {
        Props::shape(set.scene, a, "Post", Shape::Cylinder, {x, 0.55F, 0}, {0.08F, 0.55F, 0.08F},
                     Color::white());
    }
    for (int i = 0; i < 6; ++i) {
        Props::box(set.scene, a, "Banner", {-0.5F + 0.2F * static_cast<float>(i), 1.05F, 0},
                   {0.2F, 0.22F, 0.04F}, i % 2 == 0 ? Color::hex(0x2B2B30) : Color::white());
    }
    auto& finish = line.addComponent<PlankFinishLine>();
    for (const float x : {-0.6F, 0.6F}) {
        finish.confettiExplosion.push_back(confetti(set.scene, a, {x, 1.1F, 0}));
    }
}

// The level's key lies on the last deck, between the landing pad and the finish.
void trackKey(SetParts& set, Transform& leg, const Leg& l) {
    // At 0.7 past the pad the key lies 0.9 before the finish. A level has one last leg, so the
    // manager's list gets one key per level.
    Key& key = KeyModel::build(set.scene, &leg, {0, 0.1F, l.padEnd() + keyAfterPad}, keySize);
    key.gameObject().setTag("Key");
    SceneKit::boxCollider(key.gameObject(), {0, 0.1F, 0}, {1.0F, 0.8F, 0.6F}, true);
    set.manager.keys.emplace_back(key.gameObject());
}

void buildLeg(SetParts& set, const Leg& l) {
    // The yaw turns the group's z axis into the leg's direction, so the code for the pieces needs
    // no separate case for right and left.
    GameObject& leg = Props::group(set.scene, &set.root.transform(), l.right ? "LegRight" : "LegLeft",
                                   l.start, {0, l.yaw(), 0});
    Transform& t = leg.transform();
    GameObject& corner = Props::box(set.scene, &t, "Corner", {0, -deckThickness - landDepth * 0.5F, 0},
                                    {landWidth, landDepth, landWidth}, set.level.earth);
    Props::box(set.scene, &corner.transform(), "Grass", {0, 0.5F, 0}, {1.02F, 0.08F, 1.02F},
               set.level.ground);
    // This deck begins half a deck width before the corner, and the preceding leg's deck stops
    // half a width short of it, so the two meet in a square corner without overlapping. The last
    // leg has no corner to leave room for and runs its full length.
    deck(set, t, -deckWidth * 0.5F, l.nearEdge());
    deck(set, t, l.farEdge(), l.last ? l.length() : l.length() - deckWidth * 0.5F);
    landingPad(set, t, l);
    buildPlank(set, t, l);
    // On the first leg the locomotive's box starts at 2.05, already past this stretch, so it does
    // not meet it there when it rolls off.
    volume(set, t, l.right ? "PlankRight" : "PlankLeft", 0.2F, 0.4F);
    if (l.last) {
        finishLine(set, t, l);
        trackKey(set, t, l);
    }
}

void scenery(SetParts& set, const std::vector<Leg>& legs, unsigned seed) {
    SceneryDice dice(seed);
    GameObject& group = Props::group(set.scene, &set.root.transform(), "Scenery");
    Transform* g = &group.transform();
    for (const Leg& l : legs) {
        const Vector3 side = l.right ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
        for (float along = 0.5F; along < l.length(); along += 2.2F) {
            for (const float s : {-1.0F, 1.0F}) {
                // The nearest edge of an islet is 2.2 - 1.0 = 1.2 from the middle of the leg,
                // clear of the land's half width of 0.8. An added or dropped dice draw changes the
                // scenery placed after it.
                const Vector3 at = l.start + l.direction() * along + side * (s * dice.next(2.2F, 3.6F));
                const float size = dice.next(1.3F, 2.0F);
                Props::box(set.scene, g, "Islet", at + Vector3{0, -0.45F, 0}, {size, 0.5F, size},
                           set.level.earth);
                Props::box(set.scene, g, "IsletTop", at + Vector3{0, -0.18F, 0},
                           {size + 0.02F, 0.06F, size + 0.02F}, set.level.ground);
                const float pick = dice.next(0, 1);
                if (pick < 0.2F) {
                    Props::house(set.scene, g, at + Vector3{0, -0.15F, 0}, {0.8F, 0.6F, 0.7F},
                                 Color::hex(0xF5E6C8), Color::hex(0xD9644A));
                } else if (pick < 0.35F) {
                    Props::shape(set.scene, g, "Rock", Shape::Sphere, at + Vector3{0, -0.1F, 0},
                                 {0.5F, 0.3F, 0.4F}, Color::hex(0x9C9A94));
                } else {
                    Props::tree(set.scene, g, at + Vector3{0, -0.15F, 0}, dice.next(0.18F, 0.3F),
                                dice.next(0, 1) < 0.5F ? set.level.crown : set.level.crownAlt);
                }
            }
        }
    }
}

// Both the car on the spline and its loose copy are made here, so swapping one for the other does
// not change the look.
void partModel(Scene& scene, Transform* part, std::size_t index) {
    const Color body =
        index == 0 ? Color::hex(0xD9534F) : (index == 1 ? Color::hex(0x3E8ED0) : Color::hex(0x8E6CCF));
    const Color black = Color::hex(0x2B2B30);
    Props::shape(scene, part, "Base", Shape::RoundedBox, {0, 0.16F, 0}, {0.5F, 0.12F, 0.78F}, black);
    if (index == 0) {
        Props::shape(scene, part, "Boiler", Shape::Cylinder, {0, 0.36F, 0.12F}, {0.36F, 0.26F, 0.36F}, body,
                     {90.0F, 0, 0});
        Props::shape(scene, part, "Cab", Shape::RoundedBox, {0, 0.45F, -0.22F}, {0.46F, 0.5F, 0.32F}, body);
        Props::shape(scene, part, "Roof", Shape::RoundedBox, {0, 0.72F, -0.22F}, {0.52F, 0.06F, 0.38F},
                     black);
        Props::shape(scene, part, "Chimney", Shape::Cylinder, {0, 0.6F, 0.28F}, {0.12F, 0.12F, 0.12F}, black);
    } else {
        Props::shape(scene, part, "Car", Shape::RoundedBox, {0, 0.4F, 0}, {0.46F, 0.36F, 0.7F}, body);
        Props::shape(scene, part, "Windows", Shape::Box, {0, 0.46F, 0}, {0.48F, 0.12F, 0.5F},
                     Color::hex(0xCFE8F3));
    }
    for (const float z : {-0.24F, 0.24F}) {
        for (const float x : {-0.22F, 0.22F}) {
            Props::shape(scene, part, "Wheel", Shape::Cylinder, {x, 0.1F, z}, {0.18F, 0.04F, 0.18F},
                         Color::hex(0xF2C14E), {0, 0, 90.0F});
        }
    }
}

// Each car is built twice: one that follows the spline and a hidden copy with a body for the fall.
// The lists are filled in the same loop, so one index names the same car in each.
void buildTrain(SetParts& set) {
    GameObject& trainObject = Props::group(set.scene, &set.root.transform(), "TrainPlank");
    auto& train = trainObject.addComponent<TrainPlank>();
    GameObject& copies = Props::group(set.scene, &set.root.transform(), "TrainPlankPhysics");
    auto& physics = copies.addComponent<TrainPlankPhysics>();
    for (std::size_t i = 0; i < trainPartsAt.size(); ++i) {
        GameObject& part = Props::group(set.scene, &trainObject.transform(), i == 0 ? "Locomotive" : "Wagon");
        partModel(set.scene, &part.transform(), i);
        auto& follower = part.addComponent<engine::SplineFollower>();
        follower.setFaceAlongPath(true);
        follower.setSpline(*set.track, trainPartsAt[i]);
        train.splineControllers.emplace_back(follower);
        train.trainParts.emplace_back(part);

        GameObject& copy = Props::group(set.scene, &copies.transform(), "LooseCar");
        partModel(set.scene, &copy.transform(), i);
        // Kinematic until it falls, then under gravity.
        auto& body = copy.addComponent<engine::Rigidbody>();
        body.setMass(2.0F);
        body.setKinematic(true);
        SceneKit::boxCollider(copy, {0, 0.35F, 0}, {0.5F, 0.5F, 0.78F}, false);
        copy.setActive(false);
        train.trainPartsPhysics.emplace_back(copy);
        physics.trainParts.emplace_back(copy);
    }
    GameObject& nose = *train.trainParts.front();
    SceneKit::kinematicBody(nose, 2.0F);
    // The box reaches 0.45 ahead of the locomotive's place on the spline. At the start its front
    // is at 2.45, so the train rolls 0.9 before it touches the "Plank" stretch, which begins at
    // 3.35 on the first leg.
    SceneKit::boxCollider(nose, {0, 0.3F, 0.25F}, {0.4F, 0.4F, 0.4F}, false);
    nose.addComponent<TrainPlankCollider>().trainPlank = train;
    train.objectToFollow = nose;
    set.train = &train;
}

void river(SetParts& set, const std::vector<Leg>& legs) {
    Vector3 middle{};
    for (const Leg& l : legs) {
        middle = middle + l.start + l.end();
    }
    // The sum holds two points per leg, hence the 0.5. Legs from (0, 0) to (6.9, 0) and on to
    // (6.9, 7) in x and z give a middle of x = 5.175 and z = 1.75.
    middle = middle * (0.5F / static_cast<float>(legs.size()));
    GameObject& water = Props::shape(set.scene, &set.root.transform(), "River", Shape::Plane,
                                     {middle.x, riverY, middle.z}, {6.0F, 1.0F, 6.0F}, set.level.river);
    auto material = engine::Material::create("River", set.level.river);
    material->mainTexture = ripples();
    material->mainTextureScale = {12.0F, 12.0F};
    water.getComponent<engine::MeshRenderer>()->setSharedMaterial(0, material);
    set.manager.riverMat.push_back(material);
    GameObject& bed =
        Props::group(set.scene, &set.root.transform(), "RiverBed", {middle.x, riverBedY, middle.z});
    // The bed's top is at -1.6, below the water's surface at -0.32, and gives falling cars and
    // planks something to land on.
    SceneKit::staticBox(bed, {0, 0, 0}, {80.0F, 0.4F, 80.0F});
}

struct BuiltSet {
    GameObject& root;
    TrainPlank& train;
};

BuiltSet buildSet(Scene& scene, Transform& parent, PlankManager& manager, std::size_t index,
                  std::shared_ptr<engine::Material> pad) {
    const PlankLevel& level = PlankLevels::all()[index];
    GameObject& root = scene.createObject(std::string("PlankSet") + level.name, &parent);
    auto& bridge = root.addComponent<PlankBridgeColor>();
    SetParts set{scene, manager, level, root, bridge, std::move(pad)};
    const std::vector<Leg> legs = layout(level);
    GameObject& trackObject = Props::group(scene, &root.transform(), "Track");
    set.track = &trackObject.addComponent<engine::Spline>(controlPoints(legs));
    for (const Leg& l : legs) {
        buildLeg(set, l);
    }
    buildTrain(set);
    // The seed depends on the level's index alone, which keeps a set's scenery the same from one
    // build to the next.
    scenery(set, legs, static_cast<unsigned>(index) + 11U);
    river(set, legs);
    manager.bridgeMaterials.push_back(Props::material(level.bridge));
    return {root, *set.train};
}

void buildHint(Transform& interface, PlankManager& manager) {
    auto& panel = engine::Ui::createPanel(
        interface, "PlankHint",
        engine::Ui::at({0.5F, 0.68F}, {0, 0}, {860.0F, 150.0F})); // under the backpack
    engine::Ui::createImage(panel.transform(), "PlankHintBack", engine::Ui::stretch(),
                            Color::hex(0x2B2B30, 0.75F), "rounded");
    engine::Ui::createText(panel.transform(), "PlankHintText", engine::Ui::stretch(),
                           "Hold to grow the plank,\nlet go to lay it", 54.0F, Color::white());
    panel.gameObject().setActive(false);
    manager.tutorialText.emplace_back(panel.gameObject());
}

} // namespace

PlankBuilder::Result PlankBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = scene.createObject("PlankSet");
    auto& manager = scene.createObject("PlankManager").addComponent<PlankManager>();
    auto& flash = scene.createObject("LandingPadFlash").addComponent<TrayFlashMat>();
    flash.mat = engine::Material::create("LandingPad", padColor);
    flash.initialColor = engine::Color32::fromColor(padColor);
    flash.finalColor = engine::Color32::fromColor(padFlash);
    manager.trayFlash = flash;
    Result result;
    for (std::size_t i = 0; i < PlankLevels::count; ++i) {
        const BuiltSet built = buildSet(scene, set.transform(), manager, i, flash.mat);
        // The sets stand in the same place, so one is shown at a time. The train handed out in the
        // result is the first set's locomotive, which matches the set that starts active.
        built.root.setActive(i == 0);
        manager.playgroundType.emplace_back(built.root);
        if (i == 0) {
            result.train = built.train.objectToFollow;
        }
    }
    auto& interface = engine::Ui::createPanel(interfaceRoot, "PlankInterface");
    buildHint(interface.transform(), manager);
    result.set = set;
    result.interface = interface.gameObject();
    return result;
}

} // namespace game::plank
