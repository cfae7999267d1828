/*
 * Assembles the stop out of simple shapes, static box colliders and empty marker objects, and
 * hands them to a new CommutersManager by filling its fields. The manager is created first, since
 * the helpers for railings, bay, area, rope and effects write straight into it. The 3D objects
 * stand under one set and the progress bars under one interface panel, and both roots are
 * returned. Sizes come from the constants below and from BusModel, which keeps the walls, the
 * clamped area and the children's spots in step. The bus and the child are stored as templates
 * that the manager copies during play.
 */
#include "game/minigames/commuters/CommutersBuilder.h"

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/kit/SceneryDice.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/minigames/commuters/BusModel.h"
#include "game/minigames/commuters/CommutersManager.h"
#include "game/minigames/commuters/KidModel.h"

#include <array>
#include <cmath>
#include <string>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the stop. The bus's door end stands at x = 0, its length along +x.
constexpr float busParentX = -35.84F; // the bus's arrival place, 35.84 along, is the stop
// The waiting area as the children's clamp sees it: x from -12 to -2.6 and z from -2.4 to 2.4. The
// fences, spots and rope are placed from these values.
constexpr float areaMinX = -12.0F;
constexpr float areaMaxX = -2.6F;
constexpr float areaHalfWidth = 2.4F;
constexpr float spotSpacing = 0.62F;
// Has to stay below areaMaxX: children are clamped to -2.6 until they arrive, so an entry beyond
// that could be out of their reach.
constexpr float entryX = -2.75F;
constexpr float insideX = 3.2F;
constexpr float insideRefX = 0.8F;
constexpr float bayWallHeight = 2.2F;
constexpr float groundSize = 160.0F;
const Color kerb = Color::hex(0xD8D3C8);
const Color pavement = Color::hex(0xC9C3B6);
const Color asphalt = Color::hex(0x5A5D66);
const Color railing = Color::hex(0x3E8ED0);

struct Scenery {
    const char* name;
    Color ground;
    Color crowns;
    Color walls;
    Color roofs;
};

// The order matters: the index is the background number the manager stores and shows, so a
// reordered row changes what a saved number means.
const std::array<Scenery, CommutersBuilder::sceneryCount> sceneries{{
    {"Town", Color::hex(0x8CCB6A), Color::hex(0x4E9F45), Color::hex(0xF5E6C8), Color::hex(0xD9644A)},
    {"Autumn", Color::hex(0xC9B46A), Color::hex(0xE0822E), Color::hex(0xE7EEF3), Color::hex(0x5E7FB8)},
    {"Snow", Color::hex(0xEEF4F8), Color::hex(0x2F7F55), Color::hex(0xF3D9A4), Color::hex(0x8E4E3A)},
}};

engine::Ref<GameObject> point(Scene& scene, Transform* parent, const char* name, Vector3 at) {
    return engine::Ref<GameObject>(Props::group(scene, parent, name, at));
}

// A fixed sequence so each scenery set is the same every time it is built.
void buildRoad(Scene& scene, Transform* set) {
    // The flat pieces are stacked by their tops: the ground ends at -0.04, the road at -0.03 +
    // 0.02 = -0.01 and the bay at 0, so they share no surface and the higher one covers the lower.
    Props::box(scene, set, "Road", {25.0F, -0.03F, 0}, {70.0F, 0.04F, 3.6F}, asphalt);
    for (float x = 12.0F; x < 60.0F; x += 4.0F) {
        Props::box(scene, set, "RoadMark", {x, -0.005F, 0}, {1.8F, 0.02F, 0.16F}, Color::hex(0xF4F1E8));
    }
    Props::box(scene, set, "Bay", {-5.0F, -0.02F, 0}, {16.0F, 0.04F, 6.6F}, pavement); // over the road
    for (const float z : {-1.0F, 1.0F}) {
        // 1.95 is half the road's width of 3.6 plus half the kerb's 0.3, so the kerb begins where
        // the asphalt ends; 3.45 does the same for the bay.
        Props::box(scene, set, "Kerb", {25.0F, 0.02F, z * 1.95F}, {70.0F, 0.1F, 0.3F}, kerb);
        Props::box(scene, set, "BayKerb", {-5.0F, 0.02F, z * 3.45F}, {16.0F, 0.1F, 0.3F}, kerb);
    }
}

void buildShelter(Scene& scene, Transform* set) {
    GameObject& shelter = Props::group(scene, set, "Shelter", {-7.5F, 0, 4.4F});
    Transform* s = &shelter.transform();
    Props::box(scene, s, "ShelterRoof", {0, 2.55F, 0}, {4.6F, 0.14F, 1.6F}, Color::hex(0x3E8ED0));
    Props::box(scene, s, "ShelterBack", {0, 1.3F, 0.7F}, {4.4F, 2.4F, 0.06F}, Color::hex(0xCFE8F3, 0.6F));
    for (const float x : {-2.2F, 2.2F}) {
        // A cylinder's height is twice its y scale, so 1.25 at a centre of 1.25 runs from the
        // ground to 2.5, just into the roof.
        Props::shape(scene, s, "ShelterPost", Shape::Cylinder, {x, 1.25F, 0.65F}, {0.1F, 1.25F, 0.1F},
                     Color::hex(0x6E6A73));
    }
    Props::box(scene, s, "Bench", {0, 0.45F, 0.35F}, {3.4F, 0.1F, 0.45F}, Color::hex(0x8B5E3C));
    GameObject& sign = Props::group(scene, set, "BusSign", {-2.0F, 0, 3.0F});
    Props::shape(scene, &sign.transform(), "SignPole", Shape::Cylinder, {0, 1.3F, 0}, {0.08F, 1.3F, 0.08F},
                 Color::hex(0x6E6A73));
    // The two turns stand the disc on edge with its faces along x, and the bus picture sits 0.05
    // to the waiting side so that it shows in front of the disc.
    Props::shape(scene, &sign.transform(), "SignDisc", Shape::Cylinder, {0, 2.75F, 0}, {0.75F, 0.04F, 0.75F},
                 Color::hex(0xF7C531), {90.0F, 90.0F, 0});
    Props::box(scene, &sign.transform(), "SignBus", {-0.05F, 2.75F, 0}, {0.04F, 0.26F, 0.44F},
               Color::hex(0x2B2B30));
}

// Static walls: the railings that funnel the crowd to the door, and the outline of the bus at the
// stop (they keep the boarding children in the bus and go away in a burst).
GameObject& wall(Scene& scene, Transform* parent, const char* name, Vector3 from, Vector3 to, float thick) {
    const Vector3 middle = (from + to) * 0.5F;
    const Vector3 along = to - from;
    // The box is long on its local z, so the yaw turns z onto the wall's direction: a wall running
    // along +x gives atan2(length, 0), which is 90 degrees. The factor converts from radians.
    const float yaw = std::atan2(along.x, along.z) * 57.29578F;
    GameObject& w =
        Props::group(scene, parent, name, {middle.x, bayWallHeight * 0.5F, middle.z}, {0, yaw, 0});
    SceneKit::staticBox(w, {0, 0, 0}, {thick, bayWallHeight, along.magnitude()});
    return w;
}

// A blue railing in the place of a wall: two bars and posts, as long as the wall. It stands apart
// from the wall's collider, which a burst switches off.
void dressRailing(Scene& scene, Transform* parent, const GameObject& w, float length, float postEvery) {
    GameObject& look = Props::group(scene, parent, "Railing", w.transform().localPosition(),
                                    w.transform().localEulerAngles());
    Transform* t = &look.transform();
    // The group takes over the wall's position, which is half the wall's height above the ground,
    // so the parts are measured from that depth below it.
    const float base = -bayWallHeight * 0.5F;
    Props::box(scene, t, "Rail", {0, base + 0.9F, 0}, {0.08F, 0.08F, length}, railing);
    Props::box(scene, t, "RailLow", {0, base + 0.45F, 0}, {0.06F, 0.06F, length}, railing);
    // Starts at one end and steps on; the 0.01 keeps rounding from dropping a post that falls on
    // the far end. A 9.4 fence with a post every 1.2 gets eight, the last 1.0 short of the end.
    for (float at = -length * 0.5F; at <= length * 0.5F + 0.01F; at += postEvery) {
        Props::shape(scene, t, "RailPost", Shape::Cylinder, {0, base + 0.45F, at}, {0.07F, 0.45F, 0.07F},
                     railing);
    }
}

void buildRailings(Scene& scene, Transform* parent, CommutersManager& manager) {
    GameObject& walls = Props::group(scene, parent, "RailingWalls");
    GameObject& railings = Props::group(scene, parent, "Railings");
    for (const float side : {-1.0F, 1.0F}) {
        // 0.2 outside the clamp line, so with half the wall's thickness of 0.12 taken off, 0.14 is
        // left between the clamped area and the fence.
        const Vector3 back{areaMinX, 0, side * (areaHalfWidth + 0.2F)};
        const Vector3 mouth{areaMaxX, 0, side * (areaHalfWidth + 0.2F)};
        const Vector3 door{-0.1F, 0, side * (BusModel::doorWidth * 0.5F + 0.02F)};
        dressRailing(scene, &railings.transform(),
                     wall(scene, &walls.transform(), "Funnel", mouth, door, 0.12F),
                     (door - mouth).magnitude(), 0.7F);
        dressRailing(scene, &railings.transform(),
                     wall(scene, &walls.transform(), "Fence", back, mouth, 0.12F), (mouth - back).magnitude(),
                     1.2F);
    }
    manager.busColliders.emplace_back(walls);
}

void buildBay(Scene& scene, Transform* parent, CommutersManager& manager) {
    GameObject& bay = Props::group(scene, parent, "BusBay");
    Transform* b = &bay.transform();
    // The 0.06 is half the wall's thickness, which puts the inner faces flush with the bus's
    // width.
    const float half = BusModel::width * 0.5F + 0.06F;
    const float door = BusModel::doorWidth * 0.5F;
    wall(scene, b, "BaySide", {0, 0, -half}, {BusModel::length, 0, -half}, 0.12F);
    wall(scene, b, "BaySide", {0, 0, half}, {BusModel::length, 0, half}, 0.12F);
    wall(scene, b, "BayFront", {BusModel::length, 0, -half}, {BusModel::length, 0, half}, 0.12F);
    wall(scene, b, "BayCorner", {0, 0, -half}, {0, 0, -door}, 0.12F);
    wall(scene, b, "BayCorner", {0, 0, door}, {0, 0, half}, 0.12F);
    manager.busColliders.emplace_back(bay);
    // Kept in a field of its own, not in busColliders, because the door works by layer: waiting
    // children pass it and boarded ones do not.
    manager.busDoorCol = wall(scene, parent, "BusDoorCollider", {-0.06F, 0, -door}, {-0.06F, 0, door}, 0.1F);
}

void buildFloor(Scene& scene, Transform* parent) {
    GameObject& floor = Props::group(scene, parent, "Floor", {0, -0.6F, 0});
    SceneKit::staticBox(floor, {0, 0, 0},
                        {groundSize, 1.0F,
                         groundSize}); // top far enough under the feet that a standing crowd never touches it
}

void buildArea(Scene& scene, Transform* parent, CommutersManager& manager) {
    // The clamp reads x from the first two points and z from the other two, so their remaining
    // coordinates do not matter.
    manager.minXObj = point(scene, parent, "MinX", {areaMinX, 0, 0});
    manager.maxXObj = point(scene, parent, "MaxX", {areaMaxX, 0, 0});
    manager.minZObj = point(scene, parent, "MinZ", {0, 0, -areaHalfWidth});
    manager.maxZObj = point(scene, parent, "MaxZ", {0, 0, areaHalfWidth});
    manager.busEntryPoint = point(scene, parent, "BusEntryPoint", {entryX, 0, 0});
    manager.busInsidePoint = point(scene, parent, "BusInsidePoint", {insideX, 0, 0});
    manager.busInsideRefPoint = point(scene, parent, "BusInsideRefPoint", {insideRefX, 0, 0});
    manager.explosionCenterPoint =
        point(scene, parent, "ExplosionCenter", {BusModel::length * 0.45F, 0.3F, 0});
    GameObject& spots = Props::group(scene, parent, "Spots");
    // Gives 15 columns by 7 rows, 105 spots, fewer than the 130 children of the largest level;
    // spots are therefore drawn with repeats. The insets are at least 0.3, more than the 0.2 a
    // child may be shifted, so it starts inside the clamped area.
    for (float x = areaMinX + 0.4F; x <= areaMaxX - 0.3F; x += spotSpacing) {
        for (float z = -areaHalfWidth + 0.3F; z <= areaHalfWidth - 0.3F; z += spotSpacing) {
            manager.randomSpotKid.push_back(point(scene, &spots.transform(), "Spot", {x, 0, z}));
        }
    }
}

// A rope across the funnel: the children wait behind it until the first tap.
void buildBlock(Scene& scene, Transform* parent, CommutersManager& manager) {
    GameObject& block = Props::group(scene, parent, "BlockBeginning", {areaMaxX + 0.3F, 0, 0});
    Transform* b = &block.transform();
    for (const float z : {-areaHalfWidth, areaHalfWidth}) {
        Props::shape(scene, b, "RopePost", Shape::Cylinder, {0, 0.5F, z}, {0.14F, 0.5F, 0.14F},
                     Color::hex(0xC9A227));
        Props::shape(scene, b, "RopeKnob", Shape::Sphere, {0, 1.05F, z}, {0.22F, 0.22F, 0.22F},
                     Color::hex(0xC9A227));
    }
    // Laid along z by the quarter turn; with areaHalfWidth as its half length it reaches from post
    // to post.
    Props::shape(scene, b, "Rope", Shape::Cylinder, {0, 0.85F, 0}, {0.07F, areaHalfWidth, 0.07F},
                 Color::hex(0xD64545), {90.0F, 0, 0});
    manager.blockBeginning = block;
}

engine::Ref<engine::ParticleSystem> burstOfColour(Scene& scene, Transform* parent, const char* name,
                                                  Color from, Color to, int count) {
    // Turned by -90 about x so that the cone points upward, from above the middle of the bus.
    GameObject& emitter =
        Props::group(scene, parent, name, {BusModel::length * 0.5F, 3.2F, 0}, {-90.0F, 0, 0});
    auto& effect = emitter.addComponent<engine::ParticleSystem>();
    effect.main.duration = 1.0F;
    effect.main.looping = false;
    effect.main.playOnAwake = false;
    effect.main.startLifetime = {0.8F, 1.4F};
    effect.main.startSpeed = {4.0F, 8.0F};
    effect.main.startSize = {0.15F, 0.3F};
    effect.main.startColor = {from, to};
    effect.main.gravityModifier = 0.8F;
    // No steady stream: each play throws the whole count at once, and the effect stays quiet until
    // the manager plays it.
    effect.emission.rateOverTime = 0.0F;
    effect.emission.bursts.push_back({0.0F, count});
    effect.shape.angle = 40.0F;
    effect.shape.radius = 1.5F;
    effect.material = Props::material(Color::white());
    return effect;
}

void buildEffects(Scene& scene, Transform* parent, CommutersManager& manager) {
    manager.perfectExplosion.push_back(
        burstOfColour(scene, parent, "PerfectSparkles", Color::hex(0xFFD54F), Color::hex(0xFFF59D), 40));
    manager.wowExplosion.push_back(
        burstOfColour(scene, parent, "WowConfetti", Color::hex(0xE040FB), Color::hex(0x40C4FF), 70));
    manager.wowExplosion.push_back(
        burstOfColour(scene, parent, "WowConfettiWarm", Color::hex(0xFF5252), Color::hex(0xFFEB3B), 50));
}

void buildScenery(Scene& scene, Transform* parent, const Scenery& look, unsigned seed) {
    GameObject& set = Props::group(scene, parent, look.name);
    Transform* s = &set.transform();
    Props::box(scene, s, "Ground", {0, -0.08F, 0}, {groundSize, 0.08F, groundSize}, look.ground);
    // The seed fixes the layout, and each draw moves the sequence on, so an added or removed draw
    // shifts everything placed after it.
    SceneryDice dice(seed);
    for (float x = -30.0F; x < 60.0F; x += 5.0F) {
        for (const float side : {-1.0F, 1.0F}) {
            // At least 7 from the middle keeps the plots clear of the road and of the bay, whose
            // outer kerb ends at 3.6.
            const float z = side * dice.next(7.0F, 24.0F);
            if (dice.next(0, 1) < 0.35F) {
                Props::house(scene, s, {x + dice.next(-1, 1), 0, z}, {4.5F, 3.2F, 4.0F}, look.walls,
                             look.roofs);
            } else {
                Props::tree(scene, s, {x + dice.next(-2, 2), 0, z}, dice.next(0.8F, 1.4F), look.crowns);
            }
        }
    }
    for (float z = -20.0F; z <= 20.0F; z += 4.5F) {
        Props::tree(scene, s, {-22.0F + dice.next(-2, 2), 0, z}, dice.next(0.9F, 1.3F), look.crowns);
    }
}

// One bar per number of buses: a slot per bus, and a tick that pops in when that bus has gone.
void buildBar(Transform& interface, int buses, engine::Ref<GameObject>& bar,
              std::vector<engine::Ref<GameObject>>& marks) {
    constexpr float slot = 120.0F;
    // One slot of 120 per bus and 40 for the margins: 280 for two buses, 640 for five.
    const float widthOfBar = slot * static_cast<float>(buses) + 40.0F;
    const std::string name = "StudentsToCatch" + std::to_string(buses);
    GameObject& panel = ScreenKit::group(interface, name.c_str(),
                                         engine::Ui::at({0.5F, 0.73F}, {0, 0}, {widthOfBar, 130.0F}));
    ScreenKit::picture(panel.transform(), "Back", engine::Ui::stretch(), Color::hex(0x3D3B4F, 0.55F),
                       ScreenStyle::rounded);
    for (int i = 0; i < buses; ++i) {
        // Centres the row: three buses stand at -120, 0 and 120, two at -60 and 60.
        const float x = (static_cast<float>(i) - static_cast<float>(buses - 1) * 0.5F) * slot;
        GameObject& icon = ScreenKit::group(panel.transform(), "BusSlot",
                                            engine::Ui::at({0.5F, 0.5F}, {x, 0}, {96.0F, 76.0F}));
        ScreenKit::picture(icon.transform(), "BusIcon", engine::Ui::stretch(), Color::hex(0xF7C531),
                           ScreenStyle::rounded);
        ScreenKit::picture(icon.transform(), "BusWindows",
                           engine::Ui::at({0.5F, 0.62F}, {0, 0}, {76.0F, 24.0F}), Color::hex(0xBFE3F2),
                           ScreenStyle::rounded);
        GameObject& mark = ScreenKit::group(icon.transform(), "Finished", engine::Ui::stretch());
        GameObject& tick = ScreenKit::group(mark.transform(), "Tick", engine::Ui::stretch());
        ScreenKit::picture(tick.transform(), "TickBack", engine::Ui::at({0.5F, 0.5F}, {0, 0}, {70.0F, 70.0F}),
                           ScreenStyle::green, ScreenStyle::circle);
        ScreenKit::label(tick.transform(), "TickText", engine::Ui::stretch(), "OK", 34.0F, Color::white(),
                         true);
        // The trigger name has to match the one markFinishedBus sets, or the tick would appear
        // without its pop.
        SceneKit::popOnTrigger(mark, "Tick", "anim");
        mark.setActive(false);
        // Pushed in bus order, because the manager looks a mark up by the number of buses gone.
        marks.emplace_back(mark);
    }
    panel.setActive(false);
    bar = panel;
}

void buildBars(Transform& interface, CommutersManager& manager) {
    // One bar for each bus count in the level table, two to five; the manager shows the one that
    // fits the level.
    buildBar(interface, 2, manager.studentsToCatch2, manager.finishedStudentsObj2);
    buildBar(interface, 3, manager.studentsToCatch3, manager.finishedStudentsObj3);
    buildBar(interface, 4, manager.studentsToCatch4, manager.finishedStudentsObj4);
    buildBar(interface, 5, manager.studentsToCatch5, manager.finishedStudentsObj5);
}

} // namespace

CommutersBuilder::Result CommutersBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = scene.createObject("CommutersSet");
    Transform* s = &set.transform();
    auto& manager = scene.createObject("CommutersManager").addComponent<CommutersManager>();
    for (std::size_t i = 0; i < sceneries.size(); ++i) {
        GameObject& scenery = Props::group(scene, s, "Scenery");
        buildScenery(scene, &scenery.transform(), sceneries[i], static_cast<unsigned>(i) + 3U);
        manager.playgroundType.emplace_back(scenery);
    }
    buildRoad(scene, s);
    buildShelter(scene, s);
    buildFloor(scene, s);
    GameObject& stop = Props::group(scene, s, "Stop");
    buildRailings(scene, &stop.transform(), manager);
    buildBay(scene, &stop.transform(), manager);
    buildArea(scene, &stop.transform(), manager);
    buildBlock(scene, &stop.transform(), manager);
    buildEffects(scene, &stop.transform(), manager);
    // The parent stands 35.84 back and the manager puts a bus 35.84 ahead of it, so the bus ends
    // up at x = 0, where the bay walls begin.
    manager.busParent = Props::group(scene, s, "BusParent", {busParentX, 0, 0});
    manager.bus = BusModel::bus();
    manager.commuterKid = KidModel::waitingKid();

    auto& interface = engine::Ui::createPanel(interfaceRoot, "CommutersInterface");
    buildBars(interface.transform(), manager);
    return {set, interface.gameObject()};
}

} // namespace game
