/*
 * Builds the railvex set in code: the train, its console with lever and heat gauge, the warning
 * panel, and a list of templates for stretches of track. build() creates the manager first,
 * because the later steps store the objects they make in its fields, and returns the rest in
 * Result. The stretches are not built here: each template keeps an index into layouts() and, when
 * called, lays ground, track, hazards and a station from its own origin towards negative x.
 * Distances in the layouts are therefore positive, while the positions made from them are
 * negative.
 */
#include "game/minigames/railvex/RailvexBuilder.h"

#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/flow/Follow3D.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/kit/SceneryDice.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/minigames/railvex/CarMaterial.h"
#include "game/minigames/railvex/ObstacleCollider.h"
#include "game/minigames/railvex/ObstacleHit.h"
#include "game/minigames/railvex/Railvex.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "game/minigames/railvex/Station.h"
#include "game/minigames/railvex/TrainCar.h"
#include "game/minigames/railvex/TrainCarsObstacle.h"
#include "game/minigames/railvex/TrainObstacle.h"
#include "game/minigames/railvex/TrainPiece.h"

#include <array>
#include <string>
#include <vector>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the run.
constexpr float trackY = 15.3F; // rail top; the train's origin runs on it
// This is 0.4 below the rail top. The ballast spans 14.8 to 15.1, so it is sunk 0.1 into the
// ground and shows 0.2 above it.
constexpr float groundY = 14.9F;
constexpr float railGauge = 1.5F;
constexpr float sleeperSpacing = 2.4F;
// Delay and lift together take 1.6 + 0.6 = 2.2 s. Over 18 units that is about 8 units per second;
// a train that comes faster meets the arm before it is fully up. The distance, the delay and the
// lift time must be tuned together.
constexpr float gateTriggerAhead = 18.0F; // how far before a gate the train is noticed
constexpr float gateOpenDelay = 1.6F;     // then the barrier needs about 0.6 s to lift
// Distance from the rails to where crossing cars start. The first car uses the shorter value
// below, so it has half as far to drive to the track.
constexpr float crossingHalfWidth = 14.0F;
constexpr float crossingFirstHalfWidth = 7.0F;
constexpr float runIn = 25.0F; // track behind the start point
// The heat gauge on the console, in its local units.
constexpr float gaugeCentreX = 0.5F;
// With the centre at 0.5 the gauge runs from 0.08 to 0.92, inside a frame that runs from 0 to 1.
constexpr float gaugeLength = 0.84F;
constexpr float gaugeLeft = gaugeCentreX - gaugeLength * 0.5F;

const Color grass = Color::hex(0x8CCB6A);
const Color grassDark = Color::hex(0x6FB457);
const Color gravel = Color::hex(0xB9A58E);
const Color rail = Color::hex(0x6E6A73);
const Color sleeper = Color::hex(0x8B5E3C);
const Color barrierRed = Color::hex(0xE5484D);
const Color barrierWhite = Color::hex(0xF7F4EE);
const Color road = Color::hex(0x55585F);
const Color stationWalls = Color::hex(0xF3D9A4);
const Color stationRoof = Color::hex(0xC4563F);

// GateWithCars is an ordinary gate with parked cars added behind it, so a change to buildGate()
// reaches both kinds.
enum class Hazard { Gate, GateWithCars, Crossing, Showcase };

struct HazardAt {
    Hazard kind;
    float distance; // along the run from the start point
};

// One stretch of the run. Each hazard distance should stay below length, since the station stands
// there and the end area begins at that point.
struct PieceLayout {
    const char* name;
    float length; // start point to station
    Color ground;
    Color treeColor;
    std::vector<HazardAt> hazards;
};

// The table is built on the first call and kept, so the references handed out stay valid. It needs
// one entry for each index below pieceCount: an entry left out would have a null name, which
// pieceTemplate() cannot append to a string.
const std::array<PieceLayout, RailvexBuilder::pieceCount>& layouts() {
    static const std::array<PieceLayout, RailvexBuilder::pieceCount> pieces{{
        {"Meadow", 110.0F, grass, Color::hex(0x4E9F45), {{Hazard::Showcase, 30.0F}, {Hazard::Gate, 65.0F}}},
        {"Village",
         150.0F,
         Color::hex(0x9FD37A),
         Color::hex(0x3F8E4A),
         {{Hazard::GateWithCars, 55.0F}, {Hazard::Showcase, 90.0F}, {Hazard::Gate, 120.0F}}},
        {"Crossroads",
         170.0F,
         grass,
         Color::hex(0x5BAA4C),
         {{Hazard::Gate, 45.0F}, {Hazard::Crossing, 95.0F}, {Hazard::Showcase, 135.0F}}},
        {"Farmland",
         210.0F,
         Color::hex(0xB7D879),
         Color::hex(0x6A9E3A),
         {{Hazard::Showcase, 25.0F},
          {Hazard::Crossing, 70.0F},
          {Hazard::GateWithCars, 125.0F},
          {Hazard::Gate, 175.0F}}},
        {"Harbour",
         250.0F,
         Color::hex(0x93C88F),
         Color::hex(0x2F7F55),
         {{Hazard::Crossing, 60.0F},
          {Hazard::Gate, 105.0F},
          {Hazard::Crossing, 150.0F},
          {Hazard::GateWithCars, 200.0F},
          {Hazard::Showcase, 225.0F}}},
    }};
    return pieces;
}

// The track reaches from runIn behind the start to 40 units past the station. For a length of 110
// that is 25 to -150: a span of 175 centred on -62.5. The buffer stop, 30 past the station, still
// stands on rails.
void buildTrack(Scene& scene, Transform& piece, float length) {
    const float from = runIn;
    const float to = -(length + 40.0F);
    const float middle = (from + to) * 0.5F;
    const float span = from - to;
    Props::box(scene, &piece, "Ballast", {middle, trackY - 0.35F, 0}, {span, 0.3F, 3.2F}, gravel);
    // Each rail is 0.2 high and centred 0.1 below trackY, so its top lies exactly at the height
    // the train's origin runs on.
    for (const float z : {-railGauge * 0.5F, railGauge * 0.5F}) {
        Props::box(scene, &piece, "Rail", {middle, trackY - 0.1F, z}, {span, 0.2F, 0.16F}, rail);
    }
    GameObject& sleepers = Props::group(scene, &piece, "Sleepers");
    // A span of 175 gets 73 sleepers, the last at -147.8.
    for (float x = from; x > to; x -= sleeperSpacing) {
        Props::box(scene, &sleepers.transform(), "Sleeper", {x, trackY - 0.22F, 0}, {0.5F, 0.14F, 2.3F},
                   sleeper);
    }
}

// The ground reaches 20 units further than the track at both ends, so the rails never run out over
// an edge. For a length of 110 it spans 45 to -170.
void buildGround(Scene& scene, Transform& piece, const PieceLayout& layout, unsigned seed) {
    const float from = runIn + 20.0F;
    const float to = -(layout.length + 60.0F);
    GameObject& ground = Props::box(scene, &piece, "Ground", {(from + to) * 0.5F, groundY - 0.5F, 0},
                                    {from - to, 1.0F, 90.0F}, layout.ground);
    // The collider's size is in the box's own scale, so 1 covers the whole ground.
    SceneKit::staticBox(ground, {0, 0, 0}, {1, 1, 1});
    // All placement draws come from this one sequence, so an added or removed draw shifts the
    // scenery after it.
    SceneryDice dice(seed);
    GameObject& scenery = Props::group(scene, &piece, "Scenery");
    for (float x = from; x > to; x -= 9.0F) {
        for (const float side : {-1.0F, 1.0F}) {
            // Scenery keeps at least 7 units from the track's centre. A house is 4 deep, so its
            // near wall stays 5 or more away, clear of the train's path.
            const float z = side * dice.next(7.0F, 30.0F);
            if (dice.next(0, 1) < 0.22F) {
                Props::house(scene, &scenery.transform(), {x + dice.next(-2, 2), groundY, z},
                             {4.5F, 3.2F, 4.0F}, Color::hex(dice.next(0, 1) < 0.5F ? 0xF5E6C8 : 0xE7EEF3),
                             Color::hex(dice.next(0, 1) < 0.5F ? 0xD9644A : 0x5E7FB8));
            } else {
                Props::tree(scene, &scenery.transform(), {x + dice.next(-3, 3), groundY, z},
                            dice.next(0.8F, 1.4F), dice.next(0, 1) < 0.5F ? layout.treeColor : grassDark);
            }
        }
    }
}

// Makes a box that the train can knock away: tagged for Railvex and ObstacleHit, and kinematic so
// that it holds its place until it is freed. The caller must still add ObstacleHit, because the
// tag alone gives no reaction.
GameObject& obstacleBody(Scene& scene, Transform* parent, const char* name, Vector3 at, Vector3 size,
                         Color color) {
    GameObject& o = Props::box(scene, parent, name, at, size, color);
    o.setTag("Obstacle");
    SceneKit::kinematicBody(o, 1.0F);
    SceneKit::boxCollider(o, {0, 0, 0}, {1, 1, 1}, false);
    // The trigger is 15 percent larger than the solid box, so contact is noticed before the solid
    // faces meet. On the 4.8 long gate arm it is 5.52 long.
    SceneKit::boxCollider(o, {0, 0, 0}, {1.15F, 1.15F, 1.15F}, true);
    return o;
}

// A barrier arm across the track that lifts shortly after the train is noticed.
TrainObstacle& buildGate(Scene& scene, Transform& piece, float x) {
    GameObject& gate = Props::group(scene, &piece, "Gate", {x, trackY, 0});
    Transform* g = &gate.transform();
    for (const float z : {-2.4F, 2.4F}) {
        Props::shape(scene, g, "Post", Shape::Cylinder, {0, 0.8F, z}, {0.25F, 0.8F, 0.25F}, barrierWhite);
    }
    // The pivot sits at one post and the arm's centre is half its length away, so the arm spans
    // -2.4 to 2.4 and swings about its end instead of its middle.
    GameObject& pivot = Props::group(scene, g, "Pivot", {0, 1.3F, -2.4F});
    GameObject& arm =
        obstacleBody(scene, &pivot.transform(), "Arm", {0, 0, 2.4F}, {0.3F, 0.3F, 4.8F}, barrierRed);
    auto& obstacle = gate.addComponent<TrainObstacle>();
    obstacle.gates.emplace_back(arm.addComponent<ObstacleHit>());
    // The arm's scale applies to its children, so offsets are divided by its length: 1.2 becomes
    // 0.25, and a stripe 0.1 long measures 0.48. The 1.05 lifts the stripes clear of the arm's
    // faces, which would otherwise flicker through them.
    for (const float z : {-1.2F, 0.0F, 1.2F}) {
        Props::box(scene, &arm.transform(), "Stripe", {0, 0, z / 4.8F}, {1.05F, 1.05F, 0.1F}, barrierWhite);
    }
    obstacle.delayGateOpen = gateOpenDelay;
    obstacle.gateAnimator = SceneKit::rotateOnTrigger(gate, "Pivot", "open", {0, 0, 0}, {-80.0F, 0, 0}, 0.6F);
    // The train travels towards smaller x, so a larger x lies before the gate. The volume belongs
    // to the piece, not to the gate, and is 5 wide and 4 high so that the train cannot pass beside
    // or over it.
    GameObject& notice = Props::group(scene, &piece, "GateNotice", {x + gateTriggerAhead, trackY + 1.5F, 0});
    SceneKit::boxCollider(notice, {0, 0, 0}, {2.0F, 4.0F, 5.0F}, true);
    auto& watcher = notice.addComponent<ObstacleCollider>();
    watcher.trainObstacle = obstacle;
    return obstacle;
}

// Builds a car's looks only, with its length along z, the direction it drives. Colliders and the
// body belong to the object that holds the model.
GameObject& carModel(Scene& scene, Transform* parent, const char* name, float length, float height,
                     Color body) {
    GameObject& car = Props::group(scene, parent, name);
    Transform* c = &car.transform();
    GameObject& shell =
        Props::shape(scene, c, "Body", Shape::RoundedBox, {0, 0.55F, 0}, {1.7F, 0.7F, length}, body);
    // The cabin starts at the middle of the shell and so is partly sunk into it. With a height of
    // 0.55 it spans 0.55 to 1.1, of which 0.2 shows above the shell's top at 0.9.
    Props::shape(scene, c, "Cabin", Shape::RoundedBox, {0, 0.55F + height * 0.5F, 0.1F},
                 {1.5F, height, length * 0.55F}, Color::hex(0xCFE8F3));
    for (const float z : {-length * 0.32F, length * 0.32F}) {
        for (const float side : {-0.8F, 0.8F}) {
            Props::shape(scene, c, "Wheel", Shape::Cylinder, {side, 0.3F, z}, {0.55F, 0.15F, 0.55F},
                         Color::hex(0x2E2E33), {0, 0, 90.0F});
        }
    }
    auto& paint = car.addComponent<CarMaterial>();
    // The paint goes to the shell alone; cabin and wheels keep their colours. The colour passed in
    // is what shows until CarMaterial makes its pick.
    paint.rend = shell.getComponent<engine::MeshRenderer>();
    for (const unsigned hex : {0xF2B134U, 0x3E8ED0U, 0xE5484DU, 0x8E6CCFU, 0xF7F4EEU}) {
        paint.materials.push_back(Props::material(Color::hex(hex)));
    }
    return car;
}

// Cars parked on the track behind a gate; each drives off the track a moment after the gate lifts.
void addGateCars(Scene& scene, Transform& piece, TrainObstacle& gate, float x) {
    // The cars stand 7 and 13 units beyond the gate. The further one has the longer delay, so the
    // train finds them leaving in the order it would reach them.
    const std::array<float, 2> offsets{7.0F, 13.0F};
    const std::array<float, 2> delays{1.9F, 2.7F};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // The slot carries the place along the track and the car moves inside it, so the same
        // local end points serve at any x. The first of them repeats the car's own position, and
        // the two must stay equal or the car jumps as it sets off.
        GameObject& slot = Props::group(scene, &piece, "CarSlot", {x - offsets[i], trackY, 0});
        GameObject& car = obstacleBody(scene, &slot.transform(), "Car", {0, 0.6F, 0}, {1.8F, 1.2F, 3.4F},
                                       Color::hex(0xF2B134));
        car.addComponent<ObstacleHit>();
        gate.carObstacleAnimators.emplace_back(
            SceneKit::moveOnTrigger(slot, "Car", "anim", {0, 0.6F, 0}, {0, 0.6F, 9.0F}, 1.4F));
        // Delays pair with animators by index, so each car must add exactly one entry to both
        // lists.
        gate.delayAnim.push_back(delays[i]);
    }
}

// A road across the track with a pool of cars going one way.
void buildCrossing(Scene& scene, Transform& piece, float x, bool goingRight) {
    GameObject& crossing = Props::group(scene, &piece, "Crossing", {x, trackY, 0});
    Transform* c = &crossing.transform();
    Props::box(scene, c, "Road", {0, -0.32F, 0}, {4.0F, 0.12F, crossingHalfWidth * 2.0F + 6.0F}, road);
    // The signals stand at x 2.5, just off the edge of the road, which is 2 from its centre, and
    // on the side the train comes from.
    for (const float z : {-3.2F, 3.2F}) {
        Props::shape(scene, c, "Signal", Shape::Cylinder, {2.5F, 1.2F, z}, {0.18F, 1.2F, 0.18F},
                     barrierWhite);
        Props::shape(scene, c, "Lamp", Shape::Sphere, {2.5F, 2.5F, z}, {0.45F, 0.45F, 0.45F}, barrierRed);
    }
    auto& traffic = crossing.addComponent<TrainCarsObstacle>();
    traffic.goingRight = goingRight;
    traffic.first = true;
    auto marker = [&](const char* name, float z) {
        return engine::Ref<GameObject>(Props::group(scene, c, name, {0, 0, z}));
    };
    // The names tell where a car starts, not where it heads: RailvexBot reads goingRight as a
    // start at a left marker and a drive towards larger z.
    traffic.rightStartPos = marker("RightStart", crossingHalfWidth);
    traffic.leftStartPos = marker("LeftStart", -crossingHalfWidth);
    traffic.rightFirstStartPos = marker("RightFirstStart", crossingFirstHalfWidth);
    traffic.leftFirstStartPos = marker("LeftFirstStart", -crossingFirstHalfWidth);
    // Each pooled car carries three models, while its body, colliders and ObstacleHit are shared
    // by them.
    for (int i = 0; i < 3; ++i) {
        GameObject& car = Props::group(scene, c, "CrossingCar", {0, 0, crossingHalfWidth});
        car.setTag("Obstacle");
        SceneKit::kinematicBody(car, 1.0F);
        // This object is not scaled, so the sizes are plain units, unlike in obstacleBody(). The
        // solid box is 3.6 long to fit the van, the longest model; a longer one would need larger
        // boxes.
        SceneKit::boxCollider(car, {0, 0.8F, 0}, {1.8F, 1.6F, 3.6F}, false);
        SceneKit::boxCollider(car, {0, 0.8F, 0}, {2.0F, 1.8F, 3.9F}, true);
        car.addComponent<ObstacleHit>();
        auto& driver = car.addComponent<TrainCar>();
        driver.yPos = trackY;
        driver.cars.emplace_back(
            carModel(scene, &car.transform(), "Sedan", 3.4F, 0.55F, Color::hex(0x3E8ED0)));
        driver.cars.emplace_back(carModel(scene, &car.transform(), "Van", 3.6F, 0.9F, Color::hex(0xF2B134)));
        driver.cars.emplace_back(
            carModel(scene, &car.transform(), "Buggy", 3.0F, 0.45F, Color::hex(0xE5484D)));
        // The car is put away only after it is complete. It waits inactive, and RailvexBot counts
        // only active, started cars as traffic.
        car.setActive(false);
        traffic.cars.emplace_back(driver);
    }
}

// Crates on the track that fly off for the show and cost nothing.
void buildShowcase(Scene& scene, Transform& piece, float x) {
    // Each crate stands 0.2 further along than the one before, at 0, 0.2, 0.4 and 0.6, so the
    // train strikes them in quick succession and not all in one instant.
    int stacked = 0;
    for (const float z : {-0.6F, 0.6F}) {
        for (const float y : {0.5F, 1.5F}) {
            GameObject& crate = obstacleBody(
                scene, &piece, "ShowcaseCrate", {x - static_cast<float>(stacked) * 0.2F, trackY + y, z},
                {1.0F, 1.0F, 1.0F}, Color::hex(stacked % 2 == 0 ? 0xD9A066 : 0xC28A52));
            auto& hit = crate.addComponent<ObstacleHit>();
            // This flag also makes toppledBy() return early, so a crate that flies off does not
            // loosen its neighbours; each waits for the train itself.
            hit.videoHit = true;
            // Crates on the negative side are pushed to negative z and the others to positive z,
            // so the stack bursts outwards.
            hit.leftSide = z < 0.0F;
            ++stacked;
        }
    }
}

void buildStation(Scene& scene, Transform& piece, float length) {
    GameObject& station = Props::group(scene, &piece, "Station", {-length, trackY, 0});
    Transform* s = &station.transform();
    // The platform's near edge is at z 1.7, which leaves 0.7 to the train's collider, 1.0 wide on
    // each side. Its top is at 0.3, the height at which the house is placed.
    Props::box(scene, s, "Platform", {-4.0F, -0.1F, 3.2F}, {16.0F, 0.8F, 3.0F}, Color::hex(0xD8CFC0));
    Props::house(scene, s, {-4.0F, 0.3F, 6.6F}, {9.0F, 4.0F, 3.6F}, stationWalls, stationRoof);
    Props::shape(scene, s, "Clock", Shape::Cylinder, {-4.0F, 3.4F, 4.7F}, {0.9F, 0.05F, 0.9F}, barrierWhite,
                 {90.0F, 0, 0});
    // The area spans 0 to 4 units past the station point. The train's nose is 3.3 ahead of its
    // origin, so on a 110 long piece the run completes with the origin at about 106.7.
    GameObject& endArea = Props::group(scene, s, "EndArea", {-2.0F, 1.5F, 0});
    endArea.setTag("TrainEndArea");
    SceneKit::boxCollider(endArea, {0, 0, 0}, {4.0F, 4.0F, 4.0F}, true);
    // Well past the end area, so completion is reported before the train can touch it. Being a
    // trigger, it does not hold the train back.
    GameObject& buffer = Props::group(scene, s, "BufferStop", {-30.0F, 0.6F, 0});
    buffer.setTag("TrainEndCollision");
    Props::box(scene, &buffer.transform(), "Beam", {0, 0, 0}, {0.6F, 0.8F, 2.4F}, barrierRed);
    SceneKit::boxCollider(buffer, {0, 0, 0}, {1.0F, 2.0F, 3.0F}, true);
    // The station moves the train's end point once it is alive and placed.
    station.addComponent<Station>();
}

// The returned function runs later, perhaps many times, so it captures the index by value and
// looks the layout up on each call. The index must be below pieceCount, as the lookup is
// unchecked. Heights already include trackY, so a piece has to be placed at height zero for its
// rails to meet the train.
engine::Template pieceTemplate(std::size_t index) {
    return [index](Scene& scene) -> GameObject& {
        const PieceLayout& layout = layouts()[index];
        GameObject& root = scene.createObject(std::string("Piece") + layout.name);
        root.addComponent<TrainPiece>();
        Transform& t = root.transform();
        buildGround(scene, t, layout, static_cast<unsigned>(index) + 7U);
        buildTrack(scene, t, layout.length);
        // Even pieces send their first crossing's cars right and odd ones left, and the direction
        // flips after each crossing. Harbour, with index 4, gets right at 60 and left at 150.
        bool goingRight = (index % 2) == 0;
        for (const HazardAt& h : layout.hazards) {
            const float x = -h.distance;
            switch (h.kind) {
            case Hazard::Gate:
                buildGate(scene, t, x);
                break;
            case Hazard::GateWithCars:
                // The gate must exist first, because the cars register themselves with it.
                addGateCars(scene, t, buildGate(scene, t, x), x);
                break;
            case Hazard::Crossing:
                buildCrossing(scene, t, x, goingRight);
                goingRight = !goingRight;
                break;
            case Hazard::Showcase:
                buildShowcase(scene, t, x);
                break;
            }
        }
        buildStation(scene, t, layout.length);
        return root;
    };
}

GameObject& buildLocomotive(Scene& scene, Transform& train, RailvexManager& manager) {
    // The train's local z points along the run (towards smaller world x).
    GameObject& body = Props::group(scene, &train, "TrainBody");
    // The shake is set up on this inner group. The collider and the kinematic body are on the
    // train above it, so the shaking does not disturb hits.
    GameObject& model = Props::group(scene, &body.transform(), "Model");
    Transform* m = &model.transform();
    const Color boiler = Color::hex(0x2F6FB0);
    const Color trim = Color::hex(0xF2C14E);
    const Color black = Color::hex(0x2B2B30);
    Props::shape(scene, m, "Boiler", Shape::Cylinder, {0, 1.55F, 0.9F}, {1.5F, 1.7F, 1.5F}, boiler,
                 {90.0F, 0, 0});
    Props::shape(scene, m, "Cab", Shape::RoundedBox, {0, 1.9F, -1.6F}, {2.0F, 2.2F, 1.8F},
                 Color::hex(0xD9534F));
    Props::shape(scene, m, "CabRoof", Shape::RoundedBox, {0, 3.1F, -1.6F}, {2.3F, 0.25F, 2.1F}, black);
    Props::shape(scene, m, "Chimney", Shape::Cylinder, {0, 2.8F, 2.0F}, {0.5F, 0.55F, 0.5F}, black);
    Props::shape(scene, m, "Dome", Shape::Sphere, {0, 2.35F, 0.6F}, {0.7F, 0.7F, 0.7F}, trim);
    Props::box(scene, m, "Frame", {0, 0.75F, 0}, {1.8F, 0.35F, 5.6F}, black);
    Props::shape(scene, m, "Catcher", Shape::Cone, {0, 0.7F, 3.0F}, {1.6F, 0.9F, 0.6F}, trim, {90.0F, 0, 0});
    for (const float z : {-1.7F, -0.2F, 1.3F}) {
        for (const float side : {-0.85F, 0.85F}) {
            Props::shape(scene, m, "Wheel", Shape::Cylinder, {side, 0.5F, z}, {1.0F, 0.12F, 1.0F},
                         Color::hex(0xB23A48), {0, 0, 90.0F});
        }
    }
    auto addSmoke = [&](const char* name, Color start, Color end, float rate) {
        // The emitter sits above the chimney at the same z of 2.0, and the turn of -90 degrees
        // points its cone upwards.
        GameObject& emitter = Props::group(scene, m, name, {0, 3.4F, 2.0F}, {-90.0F, 0, 0});
        auto& effect = emitter.addComponent<engine::ParticleSystem>();
        effect.main.startLifetime = {1.4F, 2.2F};
        effect.main.startSpeed = {1.5F, 2.5F};
        effect.main.startSize = {0.5F, 0.9F};
        effect.main.startColor = start;
        // Puffs stay where they were released, so a moving train leaves a trail behind it.
        effect.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
        // The cap is not reached at these settings: the denser smoke has at most 22 x 2.2, about
        // 48 puffs, alive at once. A higher rate or a longer life may need a higher cap.
        effect.main.maxParticles = 80;
        effect.emission.rateOverTime = rate;
        effect.shape.angle = 12.0F;
        effect.shape.radius = 0.2F;
        effect.sizeOverLifetime = {0.6F, 2.2F};
        effect.colorOverLifetime = engine::ColorGradient(Color::white(), end);
        effect.material = Props::material(Color::white().withAlpha(0.85F));
        return engine::Ref<engine::ParticleSystem>(effect);
    };
    // Steam and smoke go into separate lists, so the manager can run them independently.
    manager.smokeWhite.push_back(addSmoke("Steam", Color::hex(0xFFFFFF), Color::hex(0xFFFFFF, 0.0F), 14.0F));
    manager.smoke.push_back(addSmoke("Smoke", Color::hex(0x4A4A50), Color::hex(0x2A2A2E, 0.0F), 22.0F));
    manager.trainAnimator = SceneKit::shakeWhile(body, "Model", "shake");
    return body;
}

// The heat gauge: a fill that rises from the left as the engine heats, amber, then red in the zone
// where "Too hot!" comes up, which a red mark above it shows from the start. The manager scales the
// dark cover over the part not yet reached: full length when cold, nothing when overheated.
void buildHeatGauge(Scene& scene, Transform& console, RailvexManager& manager) {
    Transform* c = &console;
    Props::shape(scene, c, "GaugeFrame", Shape::RoundedBox, {gaugeCentreX, 0.0F, 0.0F}, {1.0F, 0.34F, 0.12F},
                 Color::hex(0x2B2B30));
    // Both lengths follow the manager's cautionLevel, so the colour change stays in step with the
    // warning. At a level of 0.75, for example, 0.63 would be amber and 0.21 red.
    const float coolLength = gaugeLength * RailvexManager::cautionLevel;
    const float hotLength = gaugeLength - coolLength;
    Props::box(scene, c, "HeatCool", {gaugeLeft + coolLength * 0.5F, 0.0F, -0.07F}, {coolLength, 0.2F, 0.02F},
               Color::hex(0xFFB545));
    Props::box(scene, c, "HeatHot", {gaugeLeft + coolLength + hotLength * 0.5F, 0.0F, -0.07F},
               {hotLength, 0.2F, 0.02F}, Color::hex(0xE5484D));
    // The mark starts 0.12 above the gauge's middle and the cover ends at 0.1, so it stays visible
    // on a cold engine.
    Props::box(scene, c, "HotZoneMark", {gaugeLeft + coolLength + hotLength * 0.5F, 0.14F, -0.07F},
               {hotLength, 0.04F, 0.02F}, Color::hex(0xFF5A5F));
    // The cover's pivot sits at the hot end; its z points left on screen, so it shrinks towards the end.
    GameObject& coverPivot =
        Props::group(scene, c, "TemperaturePivot", {gaugeLeft + gaugeLength, 0.0F, -0.09F}, {0, -90.0F, 0});
    // The bar begins at the pivot and reaches back over the full gauge. Scaled to a quarter along
    // z, it is 0.21 long and covers only 0.71 to 0.92. It lies just in front of the fills, whose
    // faces end at -0.08, where its own back begins.
    Props::box(scene, &coverPivot.transform(), "TemperatureBar", {0, 0, gaugeLength * 0.5F},
               {0.02F, 0.2F, gaugeLength}, Color::hex(0x44444C));
    manager.temperatureObj = coverPivot;
    Props::group(scene, c, "HeatLabelAnchor", {gaugeCentreX, 0.3F, 0.0F});
}

void buildConsole(Scene& scene, Transform& camera, RailvexManager& manager, RailvexBuilder::Result& result) {
    // As a child of the camera the console keeps its place on the screen while the train moves.
    GameObject& console = Props::group(scene, &camera, "LeverConsole", {0, -1.75F, 4.6F}, {-18.0F, 0, 0});
    Transform* c = &console.transform();
    Props::shape(scene, c, "Panel", Shape::RoundedBox, {0, 0, 0.15F}, {2.3F, 0.55F, 0.3F},
                 Color::hex(0x5C4A3D));
    // The pivot is at the foot of the stick, so turning it tilts stick and knob together about the
    // base.
    GameObject& leverPivot = Props::group(scene, c, "LeverPivot", {-0.55F, 0.05F, 0});
    Props::shape(scene, &leverPivot.transform(), "Stick", Shape::Cylinder, {0, 0.35F, 0},
                 {0.07F, 0.35F, 0.07F}, Color::hex(0xC9CED6));
    Props::shape(scene, &leverPivot.transform(), "Knob", Shape::Sphere, {0, 0.72F, 0}, {0.2F, 0.2F, 0.2F},
                 Color::hex(0xE5484D));
    manager.leverObject = leverPivot;
    buildHeatGauge(scene, *c, manager);
    GameObject& hint = Props::group(scene, c, "HandHint", {-0.55F, 0.2F, -0.3F});
    Props::shape(scene, &hint.transform(), "Finger", Shape::Capsule, {0.15F, 0.25F, 0}, {0.14F, 0.18F, 0.14F},
                 Color::hex(0xF6C9A8));
    GameObject& hintTall = Props::group(scene, c, "HandHintTall", {-0.55F, 0.3F, -0.3F});
    Props::shape(scene, &hintTall.transform(), "Finger", Shape::Capsule, {0.15F, 0.25F, 0},
                 {0.14F, 0.18F, 0.14F}, Color::hex(0xF6C9A8));
    // The hands bob by their finger child, which leaves the hint objects themselves free to be
    // placed and switched on or off by their holder.
    SceneKit::bobWhileActive(hint, "Finger");
    SceneKit::bobWhileActive(hintTall, "Finger");
    result.console = console;
    result.handTutorial = hint;
    result.handTutorialX = hintTall;
}

// "HEAT" over the gauge, wherever the camera's console shows it on this screen.
void buildHeatLabel(engine::Transform& interfaceRoot, const GameObject& console) {
    engine::Text& label =
        ScreenKit::label(interfaceRoot, "HeatLabel", engine::Ui::at({0.5F, 0.5F}, {}, {240.0F, 56.0F}),
                         "HEAT", ScreenStyle::smallFont, Color::white(), true);
    ScreenKit::outline(label.gameObject());
    auto& follow = label.gameObject().addComponent<Follow3D>();
    // The anchor is made by buildHeatGauge() and is found by name without a check, so the console
    // must be built first and the name kept the same in both places.
    follow.objectToFollow = console.transform().find("HeatLabelAnchor")->gameObject();
}

void buildWarning(engine::Transform& interfaceRoot, RailvexManager& manager) {
    auto& panel = engine::Ui::createPanel(interfaceRoot, "Caution",
                                          engine::Ui::at({0.5F, 0.7F}, {0, 0}, {620.0F, 130.0F}));
    engine::Ui::createImage(panel.transform(), "CautionBack", engine::Ui::stretch(),
                            Color::hex(0xE5484D, 0.92F), "rounded");
    engine::Ui::createText(panel.transform(), "CautionText", engine::Ui::stretch(), "Too hot! Ease off",
                           64.0F, Color::white());
    // The panel starts hidden, and the manager gets it to show when the engine runs hot.
    panel.gameObject().setActive(false);
    manager.cautionObj = panel.gameObject();
}

} // namespace

RailvexBuilder::Result RailvexBuilder::build(Scene& scene, Transform& camera, Transform& interfaceRoot) {
    Result result;
    GameObject& set = scene.createObject("RailvexSet");
    GameObject& managerObject = scene.createObject("RailvexManager");
    auto& manager = managerObject.addComponent<RailvexManager>();

    GameObject& trainParent = Props::group(scene, &set.transform(), "TrainParent");
    manager.trainParent = trainParent;
    manager.startPoint = Props::group(scene, &set.transform(), "StartPoint", {0, trackY, 0});
    // A provisional end, further out than the longest piece at 250, that holds until a station
    // moves it.
    manager.endPoint = Props::group(scene, &trainParent.transform(), "EndPoint", {-400.0F, trackY, 0});

    // The turn of -90 degrees points the train's local z towards negative x, the direction of the
    // run.
    GameObject& train = Props::group(scene, &set.transform(), "Train", {0, trackY, 0}, {0, -90.0F, 0});
    train.setTag("Train");
    SceneKit::kinematicBody(train, 20.0F);
    // The box reaches 3.3 ahead of the origin and 2.7 behind it; RailvexBot plans with the same
    // two numbers, so they must change together. Its underside is 0.1 above the rails. It shares
    // an object with the tag and with Railvex, since gates check the tag on the collider's own
    // object.
    SceneKit::boxCollider(train, {0, 1.6F, 0.3F}, {2.0F, 3.0F, 6.0F}, false);
    train.addComponent<Railvex>();
    manager.train = train;
    manager.trainObject = buildLocomotive(scene, train.transform(), manager);

    for (std::size_t i = 0; i < pieceCount; ++i) {
        // Entries are in layout order, so a position in playgroundType is also the index of its
        // layout.
        manager.playgroundType.push_back(pieceTemplate(i));
    }
    // This fills result.console, which the heat label below dereferences, so it has to run before
    // the interface is built.
    buildConsole(scene, camera, manager, result);

    auto& interface = engine::Ui::createPanel(interfaceRoot, "RailvexInterface");
    buildWarning(interface.transform(), manager);
    buildHeatLabel(interface.transform(), *result.console);

    GameObject& marker = Props::group(scene, &set.transform(), "CameraTall", {15.0F, trackY + 9.5F, -5.5F});
    result.set = set;
    result.interface = interface.gameObject();
    result.train = train;
    result.cameraMarker = marker;
    return result;
}

} // namespace game
