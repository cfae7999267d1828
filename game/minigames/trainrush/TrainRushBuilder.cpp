/*
 * Builds the train rush scene from tables: three tracks, obstacle rows, oncoming cars, coins,
 * gates, the train and four sceneries. A distance d along the run lies at z = -d, and a lane index
 * from -1 to 1 gives x as a multiple of the lane width; the pieces share this layout. The manager
 * is created first, because later steps fill its lists of colours, wagons, delays, animators and
 * sceneries. Tags and trigger boxes mark what the train can meet, and the result hands back the
 * set, the train, the camera marker and the interface panel.
 */
#include "game/minigames/trainrush/TrainRushBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/minigames/trainrush/TrainRushCoin.h"
#include "game/minigames/trainrush/TrainRushCollider.h"
#include "game/minigames/trainrush/TrainRushManager.h"
#include "game/minigames/trainrush/TrainRushMaterial.h"
#include "game/minigames/trainrush/TrainRushMovingObstacle.h"
#include "game/minigames/trainrush/TrainRushMovingObstacleCollider.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;
using Role = bool TrainRushMaterial::*;

namespace {

// Designer values of the run. Distances run along the track from the start (world -z).
constexpr float lane = TrainRushManager::laneWidth;
constexpr float cruisingSpeed = 45.0F;
constexpr float trackBegin = -60.0F;                                  // behind the start
constexpr float trackEnd = TrainRushBuilder::finishDistance + 400.0F; // the train glides on past the line
constexpr float sleeperSpacing = 4.0F;
constexpr float wagonSpacing = 8.2F;
// The length of this list sets the length of the train: one part per entry, engine first.
constexpr std::array<float, 4> wagonDelays{0.0F, 0.05F, 0.1F, 0.15F};
constexpr float coinSpacing = 6.0F;
constexpr int coinsPerRow = 4;
constexpr float coinRunIn = 34.0F; // a line of coins starts this far before the row it leads past
constexpr float sceneryStep = 22.0F;
constexpr Vector3 cameraEye{0.0F, 44.0F, 56.0F}; // from the train's start

const Color ballast = Color::hex(0x9C8F83);
const Color rail = Color::hex(0x6E6A73);
const Color sleeper = Color::hex(0x8B5E3C);
const Color white = Color::hex(0xF7F4EE);
const Color red = Color::hex(0xE5484D);
const Color dark = Color::hex(0x2B2B30);
const Color glass = Color::hex(0xCFE8F3);
const Color gold = Color::hex(0xFFD84D);

// One row of fixed obstacles: "X" blocks the lane (left, middle, right); a row of none only carries coins.
struct Row {
    float distance;
    // Read at positions 0 to 2, so it needs three characters; position i stands for lane index i -
    // 1.
    const char* lanes;
};

// An obstacle that starts far down its lane and is launched when the train reaches `launch`.
struct Oncoming {
    float distance;
    float launch;
    // A lane index as laneX takes it, -1 for left to 1 for right, not a position in a row's
    // string.
    int laneIndex;
};

// Each row leaves at least one lane open, so there is a way past and a lane for its coins.
constexpr std::array<Row, 17> rows{{
    {120.0F, ".X."},
    {175.0F, "X.."},
    {235.0F, "XX."},
    {295.0F, "..X"},
    {380.0F, ".XX"},
    {440.0F, "X.X"},
    {520.0F, "..."},
    {600.0F, "X.."},
    {700.0F, ".X."},
    {760.0F, "XX."},
    {820.0F, "..X"},
    {880.0F, "..X"},
    {960.0F, "X.X"},
    {1020.0F, "XX."},
    {1080.0F, ".X."},
    {1110.0F, ".X."},
    {1130.0F, "..."},
}};
// Both start 160 beyond their launch point (640 - 480 and 1000 - 840), a stretch the train alone
// covers in about 3.6 s at speed 45.
constexpr std::array<Oncoming, 2> oncoming{{{640.0F, 480.0F, 0}, {1000.0F, 840.0F, -1}}};
constexpr std::array<float, 3> checkpoints{330.0F, 650.0F, 940.0F};

float laneX(int index) {
    return lane * static_cast<float>(index);
}

// Colour lists: entry i of each train list is one livery, entry i of the ground lists one season.
void fillColours(TrainRushManager& m) {
    auto fill = [](TrainRushManager::Materials& list, std::initializer_list<unsigned> hexes) {
        for (const unsigned hex : hexes) {
            list.push_back(Props::material(Color::hex(hex)));
        }
    };
    // The lists are matched by position: a new livery needs an entry at the same place in all four
    // train lists, and a new season one in sand, grass and trees.
    fill(m.mainTrainMaterial, {0xE5484D, 0x3E8ED0, 0x5CC98B, 0x9B8CFF});
    fill(m.frontTrainMaterial, {0xF7F4EE, 0xFFC93C, 0xF7F4EE, 0xFFA94D});
    fill(m.topTrainMaterial, {0x3D3B4F, 0xF7F4EE, 0x2F6B4F, 0x4B3F8F});
    fill(m.wallTrainMaterial, {0xFFC93C, 0xE5484D, 0xFFF8EC, 0xFFE08A});
    fill(m.sandMaterial, {0xE8D3A2, 0xD9B27C, 0xF1E9DA, 0xE3C08D});
    fill(m.grassMaterial, {0x8CCB6A, 0xC9A25A, 0xEAF2F5, 0xB7D879});
    fill(m.treesMaterial, {0x3F8E4A, 0xD9773B, 0x4F7D6A, 0x6A9E3A});
}

// A prop part that takes its colour from one of the manager's lists.
GameObject& tinted(GameObject& part, Role role) {
    auto& paint = part.addComponent<TrainRushMaterial>();
    paint.rend = part.getComponent<engine::MeshRenderer>();
    // The role points to one of the bool members of TrainRushMaterial, so the caller picks the
    // flag to set, such as sand or trees.
    paint.*role = true;
    return part;
}

// The tag goes on the same object as the box, so whatever meets the box can tell from that object
// what it touched. The bot also finds the fixed obstacles by their tag.
GameObject& trigger(GameObject& object, const char* tag, Vector3 centre, Vector3 size) {
    object.setTag(tag);
    SceneKit::boxCollider(object, centre, size, true);
    return object;
}

void buildTrack(Scene& scene, Transform& set) {
    GameObject& track = Props::group(scene, &set, "Track");
    Transform* t = &track.transform();
    const float span = trackEnd - trackBegin;
    // The track covers z = 60 down to -trackEnd. Each strip is one box over that whole length, so
    // its centre is the negated mean of both ends.
    const float centreZ = -(trackEnd + trackBegin) * 0.5F;
    for (int i = -1; i <= 1; ++i) {
        Props::box(scene, t, "Ballast", {laneX(i), -0.35F, centreZ}, {7.0F, 0.5F, span}, ballast);
        for (const float side : {-1.6F, 1.6F}) {
            Props::box(scene, t, "Rail", {laneX(i) + side, 0.05F, centreZ}, {0.3F, 0.3F, span}, rail);
        }
    }
    GameObject& sleepers = Props::group(scene, t, "Sleepers");
    for (float d = trackBegin; d < trackEnd; d += sleeperSpacing) {
        for (int i = -1; i <= 1; ++i) {
            Props::box(scene, &sleepers.transform(), "Sleeper", {laneX(i), -0.08F, -d}, {5.2F, 0.2F, 0.9F},
                       sleeper);
        }
    }
    // The verges either side take the season's sand colour.
    for (const float side : {-1.0F, 1.0F}) {
        tinted(Props::box(scene, t, "Verge", {side * 19.0F, -0.5F, centreZ}, {8.0F, 0.6F, span},
                          Color::hex(0xE8D3A2)),
               &TrainRushMaterial::sand);
    }
}

// Hazard looks: a striped barrier, a stack of crates and a parked wagon take turns.
void obstacleModel(Scene& scene, Transform& at, int kind) {
    switch (kind % 3) {
    case 0:
        for (const float x : {-3.0F, 3.0F}) {
            Props::box(scene, &at, "Post", {x, 1.5F, 0}, {0.6F, 3.0F, 0.6F}, white);
        }
        Props::box(scene, &at, "Board", {0, 2.4F, 0}, {7.0F, 1.4F, 0.6F}, red);
        // The stripes are slightly taller and deeper than the board and sit 0.05 nearer the
        // camera, so their faces stand out at 0.36 against 0.3 instead of flickering in the same
        // plane.
        for (const float x : {-2.0F, 0.0F, 2.0F}) {
            Props::box(scene, &at, "Stripe", {x, 2.4F, 0.05F}, {0.8F, 1.45F, 0.62F}, white);
        }
        break;
    case 1:
        for (const Vector3 c : {Vector3{-1.6F, 1.3F, 0}, Vector3{1.6F, 1.3F, 0}, Vector3{0, 3.8F, 0}}) {
            Props::box(scene, &at, "Crate", c, {2.8F, 2.6F, 2.8F}, Color::hex(0xD9A066));
        }
        break;
    default:
        Props::shape(scene, &at, "Wagon", Shape::RoundedBox, {0, 2.6F, 0}, {5.0F, 4.4F, 8.0F},
                     Color::hex(0x7A8FA6));
        Props::box(scene, &at, "WagonRoof", {0, 5.0F, 0}, {5.4F, 0.5F, 8.4F}, dark);
        break;
    }
}

void buildObstacles(Scene& scene, Transform& set) {
    GameObject& obstacles = Props::group(scene, &set, "Obstacles");
    // The counter runs on across rows: 120 gets the barrier, 175 the crates, 235 the wagon on the
    // left and a barrier in the middle.
    int kind = 0;
    for (const Row& row : rows) {
        for (int i = 0; i < 3; ++i) {
            if (row.lanes[i] != 'X') {
                continue;
            }
            GameObject& o =
                Props::group(scene, &obstacles.transform(), "Obstacle", {laneX(i - 1), 0, -row.distance});
            obstacleModel(scene, o.transform(), kind++);
            trigger(o, "Obstacle", {0, 2.5F, 0}, {6.0F, 5.0F, 3.0F});
        }
    }
}

// The root holds the script and marks the starting place; the car below it has the kinematic body,
// the model and, on a child of its own, the tagged hit box. Nose and lamps sit at positive z,
// facing the train.
void buildOncoming(Scene& scene, Transform& set, const Oncoming& o) {
    GameObject& root = Props::group(scene, &set, "MovingObstacle", {laneX(o.laneIndex), 0, -o.distance});
    GameObject& car = Props::group(scene, &root.transform(), "Oncoming");
    Transform* c = &car.transform();
    Props::shape(scene, c, "Body", Shape::RoundedBox, {0, 2.2F, 0}, {5.0F, 3.6F, 7.0F}, Color::hex(0xFFA94D));
    Props::shape(scene, c, "Nose", Shape::RoundedBox, {0, 1.6F, 3.8F}, {4.6F, 2.4F, 1.4F}, dark);
    for (const float x : {-1.5F, 1.5F}) {
        Props::shape(scene, c, "Lamp", Shape::Sphere, {x, 2.2F, 4.5F}, {0.8F, 0.8F, 0.4F},
                     Color::hex(0xFFF3B0));
    }
    SceneKit::kinematicBody(car, 10.0F);
    GameObject& hit = Props::group(scene, c, "Hit");
    trigger(hit, "MovingObstacle", {0, 2.5F, 0}, {5.6F, 5.0F, 7.4F});
    auto& obstacle = root.addComponent<TrainRushMovingObstacle>();
    obstacle.train = car;
    // The launch box hangs from the set, not from the obstacle, since it lies at its own distance.
    // It spans all three lanes plus 6, so the train meets it in whichever lane it runs.
    GameObject& launch = Props::group(scene, &set, "MovingObstacleLaunch", {0, 0, -o.launch});
    SceneKit::boxCollider(launch, {0, 3.0F, 0}, {3.0F * lane + 6.0F, 6.0F, 2.0F}, true);
    launch.addComponent<TrainRushMovingObstacleCollider>().train = obstacle;
}

engine::Ref<engine::Animator> pickAnimation(GameObject& coin) {
    // The first keys repeat the position and scale that buildCoin gives the model, so the clip
    // starts without a jump. The child is addressed by its name, so renaming "Model" there means
    // renaming it here.
    engine::AnimationClip pick("pick", 0.3F);
    pick.addLocalPosition("Model", {{0.0F, Vector3{0, 2.0F, 0}}, {0.3F, Vector3{0, 6.0F, 0}}});
    pick.addLocalScale("Model", {{0.0F, Vector3{2.2F, 0.3F, 2.2F}}, {0.3F, Vector3{0.2F, 0.05F, 0.2F}}});
    pick.addEvent(0.3F, "deleteCoin");
    auto controller = std::make_shared<engine::AnimatorController>("TrainRushCoin");
    controller->addState("Idle");
    controller->addState("Pick", std::move(pick));
    controller->addAnyStateTransition("Pick").whenTrigger("pick");
    return coin.addComponent<engine::Animator>(controller);
}

void buildCoin(Scene& scene, Transform& parent, Vector3 at) {
    GameObject& coin = Props::group(scene, &parent, "Coin", at);
    // Tilted up towards the sun and the camera, so it shines.
    Props::shape(scene, &coin.transform(), "Model", Shape::Cylinder, {0, 2.0F, 0}, {2.2F, 0.3F, 2.2F}, gold,
                 {-50.0F, 0, 0});
    trigger(coin, "Coin", {0, 2.0F, 0}, {3.0F, 3.0F, 3.0F});
    auto& c = coin.addComponent<TrainRushCoin>();
    c.coin = coin;
    c.animator = pickAnimation(coin);
}

// Before each row of obstacles a line of coins leads down its first free lane.
void buildCoins(Scene& scene, Transform& set) {
    GameObject& coins = Props::group(scene, &set, "Coins");
    for (const Row& row : rows) {
        // Position of the first open lane: "XX." gives 2, the right lane, and "..." gives 0, the
        // left. A fully blocked row would give 3, and the loop below would then place no coins.
        int free = 0;
        while (free < 3 && row.lanes[free] == 'X') {
            ++free;
        }
        for (int k = 0; k < coinsPerRow && free < 3; ++k) {
            // For the row at 120 the coins lie at 86, 92, 98 and 104, so the last one leaves 16 to
            // the obstacles.
            const float d = row.distance - coinRunIn + static_cast<float>(k) * coinSpacing;
            buildCoin(scene, coins.transform(), {laneX(free - 1), 0, -d});
        }
    }
}

GameObject& buildGate(Scene& scene, Transform& set, const char* name, float distance, Color banner,
                      const char* tag) {
    GameObject& gate = Props::group(scene, &set, name, {0, 0, -distance});
    Transform* g = &gate.transform();
    for (const float x : {-1.0F, 1.0F}) {
        Props::box(scene, g, "Pillar", {x * 16.5F, 5.0F, 0}, {1.2F, 10.0F, 1.2F}, white);
    }
    Props::box(scene, g, "Banner", {0, 10.5F, 0}, {34.0F, 2.2F, 0.6F}, banner);
    // The trigger covers all three lanes plus 6, so no lane leads round it; the tag tells a
    // checkpoint from the finish.
    return trigger(gate, tag, {0, 3.0F, 0}, {3.0F * lane + 6.0F, 6.0F, 2.0F});
}

void buildFinish(Scene& scene, Transform& set) {
    Transform* f =
        &buildGate(scene, set, "FinishLine", TrainRushBuilder::finishDistance, white, "PlankFinish")
             .transform();
    for (int i = 0; i < 8; ++i) {
        // The two sets of dark squares are shifted by 2, their own width, so they alternate. The
        // last of the second set is centred at 16 and ends at 17, flush with the 34-wide banner.
        Props::box(scene, f, "Check", {-14.0F + 4.0F * static_cast<float>(i), 10.5F, 0.05F},
                   {2.0F, 1.1F, 0.62F}, dark);
        Props::box(scene, f, "Check", {-12.0F + 4.0F * static_cast<float>(i), 9.95F, 0.05F},
                   {2.0F, 1.1F, 0.62F}, dark);
    }
    Props::box(scene, f, "Line", {0, -0.02F, 0}, {30.0F, 0.1F, 1.5F}, white);
}

// A train part: its lean animation on the child "Body", its own livery parts.
GameObject& trainPart(Scene& scene, Transform& train, std::size_t index, TrainRushManager& m) {
    const bool engineCar = index == 0;
    // Wagons trail at positive z, since the train runs towards -z: 0, 8.2, 16.4 and 24.6.
    GameObject& part = Props::group(scene, &train, engineCar ? "Engine" : "Wagon",
                                    {0, 0, static_cast<float>(index) * wagonSpacing});
    // The visible parts hang from Body, so the lean turns them without turning the part itself,
    // which is what the manager holds in trainWagons.
    GameObject& body = Props::group(scene, &part.transform(), "Body");
    Transform* b = &body.transform();
    tinted(Props::shape(scene, b, "Shell", Shape::RoundedBox, {0, 2.6F, 0.5F}, {5.0F, 3.6F, 7.8F}, red),
           &TrainRushMaterial::mainTrain);
    tinted(Props::box(scene, b, "Roof", {0, 4.6F, 0.5F}, {5.2F, 0.5F, 7.4F}, dark),
           &TrainRushMaterial::topTrain);
    for (const float x : {-2.55F, 2.55F}) {
        tinted(Props::box(scene, b, "Stripe", {x, 1.6F, 0.5F}, {0.1F, 0.6F, 7.6F}, gold),
               &TrainRushMaterial::wallTrain);
        for (const float z : {-1.8F, 0.5F, 2.8F}) {
            Props::box(scene, b, "Window", {x, 3.1F, z}, {0.12F, 1.1F, 1.4F}, glass);
        }
    }
    if (engineCar) {
        tinted(Props::shape(scene, b, "Nose", Shape::RoundedBox, {0, 1.9F, -4.0F}, {4.8F, 2.6F, 1.8F}, white),
               &TrainRushMaterial::frontTrain);
        Props::box(scene, b, "Windscreen", {0, 3.4F, -3.45F}, {4.0F, 1.2F, 0.1F}, glass);
        Props::shape(scene, b, "Headlight", Shape::Sphere, {0, 1.6F, -4.9F}, {1.0F, 1.0F, 0.4F},
                     Color::hex(0xFFF3B0));
    }
    for (const float z : {-2.2F, 3.2F}) {
        for (const float x : {-1.6F, 1.6F}) {
            Props::shape(scene, b, "Wheel", Shape::Cylinder, {x, 0.6F, z}, {1.2F, 0.3F, 1.2F}, dark,
                         {0, 0, 90.0F});
        }
    }
    // Entry i of trainWagons, delay and, from buildTrain, trainWagonsAnimator belongs to the same
    // part, so the three must be filled in the same order. The engine comes first: buildTrain and
    // the bot both take the front entry for it.
    m.trainWagons.emplace_back(part);
    m.delay.push_back(wagonDelays[index]);
    return part;
}

// The lean into a lane change: "left" and "right" turn the body a little and back.
engine::Ref<engine::Animator> leanAnimation(GameObject& part) {
    auto controller = std::make_shared<engine::AnimatorController>("TrainRushWagon");
    controller->addState("Straight");
    for (const auto& [trigger, yaw] : {std::pair{"left", 14.0F}, std::pair{"right", -14.0F}}) {
        engine::AnimationClip lean(trigger, 0.4F);
        // Full lean at 0.15 s, straight again at 0.4 s. The train faces -z, where a positive yaw
        // swings the nose towards -x, the left lane.
        lean.addLocalEulerAngles("Body", {{0.0F, Vector3{}}, {0.15F, Vector3{0, yaw, 0}}, {0.4F, Vector3{}}});
        controller->addState(trigger, std::move(lean));
        controller->addAnyStateTransition(trigger).whenTrigger(trigger);
    }
    return part.addComponent<engine::Animator>(controller);
}

GameObject& buildTrain(Scene& scene, Transform& set, TrainRushManager& m) {
    GameObject& train = Props::group(scene, &set, "Train");
    for (std::size_t i = 0; i < wagonDelays.size(); ++i) {
        GameObject& part = trainPart(scene, train.transform(), i, m);
        m.trainWagonsAnimator.push_back(leanAnimation(part));
    }
    GameObject& engineCar = *m.trainWagons.front();
    // Of the four parts just the engine gets the tag, the body, the solid box and the collider
    // script, so it does the hitting for the whole train.
    engineCar.setTag("TrainRush");
    SceneKit::kinematicBody(engineCar, 20.0F);
    SceneKit::boxCollider(engineCar, {0, 2.5F, -0.5F}, {4.6F, 4.0F, 8.0F}, false);
    engineCar.addComponent<TrainRushCollider>();
    m.train = train;
    return train;
}

// Scenery: what stands beside the track differs from set to set; the ground takes the season.
struct Scenery {
    const char* name;
    // The variant is a raw pseudo-random number; each prop reduces it with a remainder to the
    // choices it has.
    void (*prop)(Scene&, Transform&, Vector3 at, unsigned variant);
};

void treeProp(Scene& scene, Transform& parent, Vector3 at, unsigned variant) {
    const float size = 1.6F + 0.3F * static_cast<float>(variant % 3);
    GameObject& tree = Props::group(scene, &parent, "Tree", at);
    Props::shape(scene, &tree.transform(), "Trunk", Shape::Cylinder, {0, 1.5F * size, 0},
                 {0.6F * size, 1.5F * size, 0.6F * size}, Color::hex(0x8B5E3C));
    tinted(Props::shape(scene, &tree.transform(), "Crown", Shape::Cone, {0, 4.4F * size, 0},
                        {3.0F * size, 3.6F * size, 3.0F * size}, Color::hex(0x3F8E4A)),
           &TrainRushMaterial::trees);
}

void cactusProp(Scene& scene, Transform& parent, Vector3 at, unsigned variant) {
    GameObject& cactus = Props::group(scene, &parent, "Cactus", at);
    Transform* c = &cactus.transform();
    // Even numbers give a rock, which has no tint and so keeps its colour in all seasons; odd ones
    // give the cactus.
    if (variant % 2 == 0) {
        Props::shape(scene, c, "Rock", Shape::Sphere, {0, 1.2F, 0}, {5.0F, 2.8F, 4.0F}, Color::hex(0xB5835A));
        return;
    }
    tinted(Props::shape(scene, c, "Stem", Shape::Capsule, {0, 4.0F, 0}, {1.4F, 4.0F, 1.4F},
                        Color::hex(0x4F9D5B)),
           &TrainRushMaterial::trees);
    tinted(Props::shape(scene, c, "Arm", Shape::Capsule, {1.4F, 4.6F, 0}, {0.9F, 1.8F, 0.9F},
                        Color::hex(0x4F9D5B)),
           &TrainRushMaterial::trees);
}

void houseProp(Scene& scene, Transform& parent, Vector3 at, unsigned variant) {
    const std::array<unsigned, 3> walls{0xF5E6C8, 0xE7EEF3, 0xF3D9A4};
    const std::array<unsigned, 3> roofs{0xD9644A, 0x5E7FB8, 0x6F8F4E};
    const float height = 6.0F + 3.0F * static_cast<float>(variant % 3);
    // The roof uses variant / 3, so it changes independently of wall and height: variant 5 gives
    // wall 2, height 12 and roof 1, and variants 0 to 8 cover all nine pairs.
    Props::house(scene, &parent, at, {9.0F, height, 8.0F}, Color::hex(walls[variant % 3]),
                 Color::hex(roofs[(variant / 3) % 3]));
}

void pineHillProp(Scene& scene, Transform& parent, Vector3 at, unsigned variant) {
    if (variant % 3 == 0) {
        tinted(Props::shape(scene, &parent, "Hill", Shape::Sphere, at, {16.0F, 7.0F, 14.0F},
                            Color::hex(0x8CCB6A)),
               &TrainRushMaterial::grass);
        return;
    }
    GameObject& pines = Props::group(scene, &parent, "Pines", at);
    for (const float dx : {-2.5F, 2.5F}) {
        tinted(Props::shape(scene, &pines.transform(), "Pine", Shape::Cone, {dx, 4.0F, dx},
                            {2.6F, 8.0F, 2.6F}, Color::hex(0x2F6B4F)),
               &TrainRushMaterial::trees);
    }
}

// The array is sized by sceneryCount: raising the count without adding an entry here would leave a
// null prop for buildScenery to call. The order is also that of the manager's playgroundType.
constexpr std::array<Scenery, TrainRushBuilder::sceneryCount> sceneries{{
    {"Orchard", &treeProp},
    {"Canyon", &cactusProp},
    {"Town", &houseProp},
    {"Highlands", &pineHillProp},
}};

GameObject& buildScenery(Scene& scene, Transform& set, const Scenery& s, unsigned seed) {
    GameObject& root = Props::group(scene, &set, s.name);
    Transform* r = &root.transform();
    // The field is 200 longer than the track around the same centre, so it runs on by 100 at both
    // ends.
    const float span = trackEnd - trackBegin + 200.0F;
    tinted(Props::box(scene, r, "Field", {0, -0.9F, -(trackEnd + trackBegin) * 0.5F}, {400.0F, 0.6F, span},
                      Color::hex(0x8CCB6A)),
           &TrainRushMaterial::grass);
    unsigned variant = seed;
    for (float d = trackBegin; d < trackEnd + 80.0F; d += sceneryStep) {
        for (const float side : {-1.0F, 1.0F}) {
            // The seed fixes the sequence, so a scenery has the same layout in each run; unsigned
            // overflow simply wraps.
            variant = variant * 1103515245U + 12345U;
            // Offsets run from 30 to 53, outside the verges, which end at 23. The shift along the
            // track is at most 8, less than the step of 22, so the props keep their order.
            const float offset = 30.0F + static_cast<float>((variant >> 8) % 24U);
            s.prop(scene, *r, {side * offset, -0.6F, -d - static_cast<float>((variant >> 4) % 9U)},
                   variant >> 12);
        }
    }
    return root;
}

} // namespace

TrainRushBuilder::Result TrainRushBuilder::build(Scene& scene, Transform& interfaceRoot) {
    Result result;
    GameObject& set = scene.createObject("TrainRushSet");
    // The manager gets an object of its own beside the set, and must exist before the steps that
    // take it.
    auto& manager = scene.createObject("TrainRushManager").addComponent<TrainRushManager>();
    manager.speed = cruisingSpeed;
    fillColours(manager);
    Transform& s = set.transform();
    buildTrack(scene, s);
    buildObstacles(scene, s);
    for (const Oncoming& o : oncoming) {
        buildOncoming(scene, s, o);
    }
    buildCoins(scene, s);
    for (const float d : checkpoints) {
        buildGate(scene, s, "CheckPoint", d, Color::hex(0x5DA9E9), "CheckPoint");
    }
    buildFinish(scene, s);
    for (std::size_t i = 0; i < sceneries.size(); ++i) {
        // Seeds 3 to 6 give each scenery its own layout. All four stand on the same ground, each
        // under its own root, so one can be handled apart from the others.
        manager.playgroundType.emplace_back(
            buildScenery(scene, s, sceneries[i], static_cast<unsigned>(i) + 3U));
    }
    result.train = buildTrain(scene, s, manager);
    result.cameraMarker = Props::group(scene, &s, "CameraTall", cameraEye);
    result.set = set;
    result.interface = engine::Ui::createPanel(interfaceRoot, "TrainRushInterface").gameObject();
    return result;
}

} // namespace game
