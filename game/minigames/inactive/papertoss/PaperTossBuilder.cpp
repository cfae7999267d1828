/*
 * Assembles the paper toss play area in code and wires the parts into the manager and the
 * launcher. build makes the manager first, because the later steps store their references in it,
 * and the launcher before the bin, because the bin adds its outline to the launcher. No ball is
 * made here: the launcher gets a function that builds one on demand. Tags, layers and child names
 * set here are the link to the ball's collider, the flight line and the animations, so they must
 * change together with the code that reads them.
 */
#include "game/minigames/inactive/papertoss/PaperTossBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/kit/SlotBarWidget.h"
#include "game/minigames/inactive/papertoss/BucketIndicator.h"
#include "game/minigames/inactive/papertoss/PaperToss.h"
#include "game/minigames/inactive/papertoss/PaperTossBucket.h"
#include "game/minigames/inactive/papertoss/PaperTossCollider.h"
#include "game/minigames/inactive/papertoss/PaperTossLauncher.h"
#include "game/minigames/inactive/papertoss/PaperTossManager.h"
#include "game/minigames/inactive/papertoss/TrajectoryPredictor.h"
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

// Designer values of the room and the bin.
constexpr float binHalf = 0.3F;
constexpr float wall = 0.04F;
// The ball is 0.18 across. The bin walls are centred 0.3 from the middle and 0.04 thick, which
// leaves an opening of 0.56, so a centred ball has 0.19 to spare on either side.
constexpr float ballRadius = 0.09F;
constexpr float ballMass = 0.05F;
constexpr int dotCount = 45;
constexpr float dotSize = 0.05F;
constexpr engine::Vector2 countPlace{0.0F, -560.0F};
constexpr engine::Vector2 countSize{300.0F, 110.0F};
constexpr Color paper = Color::hex(0xF8F9FA);
constexpr Color outlineColor = Color::hex(0xFFC93C);
// The key hangs over the opening beside the marker, so a ball on its way in passes through it.
constexpr Vector3 keyOverBin{0.12F, PaperTossBuilder::rimHeight + 0.05F, 0.0F};
constexpr float keySize = 0.65F;
// The key hangs 0.12 to the right of the bin's middle, so its trigger is shifted back to the left,
// towards the opening the balls fall through.
constexpr Vector3 keyReachCentre{-0.12F, 0.1F, 0.0F};
constexpr Vector3 keyReach{binHalf * 1.7F, 0.3F, binHalf * 1.7F};

// One room: its name, its surface colours and three spots for the bin, given at floor height 0. A
// row's position in the table is also its case in buildScenery's switch and its index in the
// manager's lists.
struct SceneryLook {
    const char* name;
    Color floor;
    Color wall;
    Color accent;
    std::array<Vector3, 3> places;
};

// The order matters: the furniture is chosen by index and not by name, so swapping two rows would
// put the blackboard in the wrong room.
constexpr std::array<SceneryLook, PaperTossBuilder::sceneryCount> sceneries{{
    {"Classroom",
     Color::hex(0xD9A066),
     Color::hex(0xF2E6C9),
     Color::hex(0x2F5D50),
     {{{0.0F, 0, 3.2F}, {-1.1F, 0, 4.2F}, {1.2F, 0, 5.0F}}}},
    {"Library",
     Color::hex(0x8C5A3C),
     Color::hex(0xC9D6DF),
     Color::hex(0x5D7FB8),
     {{{0.4F, 0, 3.6F}, {-1.3F, 0, 3.0F}, {0.9F, 0, 5.4F}}}},
    {"Bedroom",
     Color::hex(0xE9ECEF),
     Color::hex(0xFFD6E0),
     Color::hex(0x9B8CFF),
     {{{-0.3F, 0, 3.4F}, {1.3F, 0, 4.0F}, {-1.0F, 0, 5.2F}}}},
}};

void buildScenery(Scene& scene, Transform& set, const SceneryLook& look, int index,
                  PaperTossManager& manager) {
    GameObject& root = Props::group(scene, &set, look.name);
    Transform* r = &root.transform();
    // With its centre at -0.05 and a height of 0.1, the floor has its top at y = 0, the height of
    // the bin places.
    GameObject& floor = Props::box(scene, r, "Floor", {0, -0.05F, 3.0F}, {12.0F, 0.1F, 16.0F}, look.floor);
    SceneKit::staticBox(floor, {}, {1, 1, 1});
    Props::box(scene, r, "BackWall", {0, 2.5F, 7.5F}, {12.0F, 5.0F, 0.2F}, look.wall);
    for (const float x : {-3.2F, 3.2F}) {
        Props::box(scene, r, "SideWall", {x, 2.5F, 3.0F}, {0.2F, 5.0F, 12.0F}, look.wall);
    }
    // Index 2 and anything above it take the default case, so a new scenery shows the bed and rug
    // until it gets a case of its own.
    switch (index) {
    case 0: // a blackboard and the teacher's desk
        Props::box(scene, r, "Blackboard", {0, 2.2F, 7.35F}, {3.6F, 1.4F, 0.06F}, look.accent);
        Props::box(scene, r, "Desk", {2.2F, 0.4F, 6.3F}, {1.4F, 0.8F, 0.7F}, Color::hex(0xA8784F));
        break;
    case 1: // shelves of books
        for (int shelf = 0; shelf < 3; ++shelf) {
            // The shelves sit at heights 0.6, 1.5 and 2.4.
            const float y = 0.6F + static_cast<float>(shelf) * 0.9F;
            Props::box(scene, r, "Shelf", {0, y, 7.2F}, {5.0F, 0.06F, 0.4F}, Color::hex(0x6B4226));
            for (int book = 0; book < 10; ++book) {
                const std::array<Color, 3> covers{look.accent, Color::hex(0xE5484D), Color::hex(0xF2C14E)};
                // The offset of 0.22 is half the shelf's thickness (0.03) plus half the book's
                // height (0.19), so the books stand exactly on the shelf. Ten books at steps of
                // 0.45 run from x = -2.2 to 1.85. Adding the shelf number shifts the colours by
                // one per row: book 0 takes the accent on the first shelf, red on the second and
                // yellow on the third.
                Props::box(scene, r, "Book", {-2.2F + 0.45F * static_cast<float>(book), y + 0.22F, 7.2F},
                           {0.12F, 0.38F, 0.3F},
                           covers[static_cast<std::size_t>(book + shelf) % covers.size()]);
            }
        }
        break;
    default: // a bed and a rug
        Props::box(scene, r, "Bed", {-2.0F, 0.3F, 6.0F}, {1.6F, 0.6F, 2.4F}, look.accent);
        Props::box(scene, r, "Pillow", {-2.0F, 0.7F, 6.9F}, {1.0F, 0.2F, 0.4F}, Color::white());
        Props::shape(scene, r, "Rug", Shape::Cylinder, {0.3F, 0.005F, 4.2F}, {2.6F, 0.005F, 2.0F},
                     Color::hex(0xFFC93C));
        break;
    }
    GameObject& places = Props::group(scene, r, "BucketPlaces");
    // The places are empty objects that carry nothing but a position; they are added in table
    // order, so child 0 is the first place of the row.
    for (const Vector3& at : look.places) {
        Props::group(scene, &places.transform(), "Place", at);
    }
    // Both lists grow by one entry per scenery, so the same index gives a room and its bin places.
    manager.playgroundType.emplace_back(root);
    manager.bucketsParent.emplace_back(places);
}

// Four walls and a floor: shown as the bin model and solid for the balls.
void binWalls(Scene& scene, Transform& model, Color side, Color band) {
    const float h = PaperTossBuilder::rimHeight;
    const std::array<std::pair<Vector3, Vector3>, 4> sides{{
        {{0, h * 0.5F, -binHalf}, {binHalf * 2.0F, h, wall}},
        {{0, h * 0.5F, binHalf}, {binHalf * 2.0F, h, wall}},
        {{-binHalf, h * 0.5F, 0}, {wall, h, binHalf * 2.0F}},
        {{binHalf, h * 0.5F, 0}, {wall, h, binHalf * 2.0F}},
    }};
    for (const auto& [at, size] : sides) {
        Props::box(scene, &model, "Side", at, size, side);
        // The band is a ring around the upper part of the bin: its height is h - 0.85h, about
        // 0.08, centred at 0.72h, about 0.40. The extra 0.01 in width and depth lifts it off the
        // side's surface, as two faces in the same plane would flicker.
        Props::box(scene, &model, "Band", {at.x, h * 0.72F, at.z}, size + Vector3{0.01F, -h * 0.85F, 0.01F},
                   band);
    }
    Props::box(scene, &model, "Bottom", {0, 0.02F, 0}, {binHalf * 2.0F, 0.04F, binHalf * 2.0F},
               Color::hex(0x3D3B4F));
}

// Hangs a hidden key over the bin. The tag is what PaperTossCollider looks for, the layer keeps
// the key out of the flight line's way, and the collider is a trigger so that a ball is not
// knocked aside by it. It stays inactive until the bin is told to carry it.
Key& keyOver(Scene& scene, GameObject& bin) {
    Key& key = KeyModel::build(scene, &bin.transform(), keyOverBin, keySize);
    key.gameObject().setTag("Key");
    key.gameObject().setLayer(PaperTossBuilder::keyLayer);
    SceneKit::boxCollider(key.gameObject(), keyReachCentre, keyReach, true);
    key.gameObject().setActive(false);
    return key;
}

GameObject& buildBucket(Scene& scene, Transform& set, PaperTossManager& manager,
                        PaperTossLauncher& launcher) {
    GameObject& bin = Props::group(scene, &set, "Bucket");
    // A kinematic body is not pushed by collisions, so a ball that hits the rim bounces off and
    // the bin stays where it was put.
    SceneKit::kinematicBody(bin, 1.0F);
    const float h = PaperTossBuilder::rimHeight;
    // The collision walls belong to the bin itself and not to a model, so the bin keeps the same
    // solid shape whichever model is shown.
    for (const Vector3& at : {Vector3{0, h * 0.5F, -binHalf}, Vector3{0, h * 0.5F, binHalf}}) {
        SceneKit::staticBox(Props::group(scene, &bin.transform(), "WallX", at), {},
                            {binHalf * 2.0F, h, wall});
    }
    for (const Vector3& at : {Vector3{-binHalf, h * 0.5F, 0}, Vector3{binHalf, h * 0.5F, 0}}) {
        SceneKit::staticBox(Props::group(scene, &bin.transform(), "WallZ", at), {},
                            {wall, h, binHalf * 2.0F});
    }
    SceneKit::staticBox(Props::group(scene, &bin.transform(), "Floor", {0, 0.02F, 0}), {},
                        {binHalf * 2.0F, 0.04F, binHalf * 2.0F});
    GameObject& inside = Props::group(scene, &bin.transform(), "Inside", {0, h * 0.6F, 0});
    inside.setTag("InsideBucket");
    // This trigger reaches from 0.2h to the rim at h, that is from 0.11 to 0.55. Its tag is what
    // the launcher checks to light the outline when the flight line ends in the bin.
    SceneKit::boxCollider(inside, {}, {binHalf * 1.8F, h * 0.8F, binHalf * 1.8F}, true);
    GameObject& basket = Props::group(scene, &bin.transform(), "Basket", {0, h * 0.3F, 0});
    basket.setTag("BasketPaper");
    // This is the trigger that scores. It spans 0.1h to 0.5h, about 0.055 to 0.275, so a ball that
    // only touches the rim does not count: its lower edge has to sink below half the bin's height.
    SceneKit::boxCollider(basket, {}, {binHalf * 1.7F, h * 0.4F, binHalf * 1.7F}, true);

    auto& bucket = bin.addComponent<PaperTossBucket>();
    // The order of these colour pairs, side first and band second, is the model index that
    // showModel takes.
    const std::array<std::pair<Color, Color>, PaperTossBuilder::bucketModels> looks{{
        {Color::hex(0xA9B1BA), Color::hex(0x6C757D)},
        {Color::hex(0x5DA9E9), Color::white()},
        {Color::hex(0x5CC98B), Color::hex(0x2F5D50)},
    }};
    for (const auto& [side, band] : looks) {
        GameObject& model = Props::group(scene, &bin.transform(), "Model");
        binWalls(scene, model.transform(), side, band);
        bucket.buckets.emplace_back(model);
    }
    GameObject& outline = Props::group(scene, &bin.transform(), "Outline");
    // Four thin bars along the rim; at 2.2 times binHalf they are 0.66 long against the bin's 0.6,
    // so they overlap at the corners and close the frame.
    for (const auto& [at, size] : std::array<std::pair<Vector3, Vector3>, 4>{{
             {{0, h, -binHalf}, {binHalf * 2.2F, 0.05F, 0.07F}},
             {{0, h, binHalf}, {binHalf * 2.2F, 0.05F, 0.07F}},
             {{-binHalf, h, 0}, {0.07F, 0.05F, binHalf * 2.2F}},
             {{binHalf, h, 0}, {0.07F, 0.05F, binHalf * 2.2F}},
         }}) {
        Props::box(scene, &outline.transform(), "Glow", at, size, outlineColor);
    }
    outline.setActive(false);
    // The launcher switches the outline, so it starts hidden and is handed over here.
    launcher.bucketOutline.emplace_back(outline);

    GameObject& marker = Props::group(scene, &bin.transform(), "Marker", {-0.15F, h + 0.3F, 0});
    GameObject& arrow = Props::group(scene, &marker.transform(), "Arrow");
    Props::shape(scene, &arrow.transform(), "Tip", Shape::Cone, {0, 0.0F, 0}, {0.2F, 0.25F, 0.2F},
                 outlineColor, {180.0F, 0, 0});
    // The marker is what BucketIndicator switches on and off, while the arrow is a child of its
    // own; the name passed here has to match that child's.
    SceneKit::bobWhileActive(marker, "Arrow");
    bin.addComponent<BucketIndicator>().indicator = marker;
    bucket.key = keyOver(scene, bin);

    engine::AnimationClip appear("appear", 0.3F);
    // The bin model grows from a fifth of its size to full size within 0.3 seconds. The track
    // finds its target by name, so it has to match the "Model" groups made above.
    appear.addLocalScale("Model", {{0.0F, Vector3{0.2F, 0.2F, 0.2F}}, {0.3F, Vector3::one()}});
    SceneKit::playOnTrigger(bin, "appear", std::move(appear));
    // The bot aims at this object, and balls that land in the bin are attached to it.
    manager.bucketObj = bin;
    return bin;
}

GameObject& ball(Scene& scene) {
    GameObject& root = scene.createObject("Ball");
    // The flight line leaves this layer out; without that, it could end at once on the ball
    // waiting at the launch point.
    root.setLayer(PaperTossBuilder::ballLayer);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(ballMass);
    body.setKinematic(true);
    root.addComponent<engine::SphereCollider>().setRadius(ballRadius);
    auto& toss = root.addComponent<papertoss::PaperToss>();
    toss.rigid = body;
    root.addComponent<PaperTossCollider>().paperToss = toss;
    // Only the visible shapes differ: the sphere collider keeps its radius of 0.09 for all three,
    // so the crumple shape picked on waking does not change how a ball flies or bounces.
    const float d = ballRadius * 2.0F;
    toss.papers.emplace_back(
        Props::shape(scene, &root.transform(), "Crumple", Shape::Sphere, {}, {d, d, d}, paper));
    toss.papers.emplace_back(Props::shape(scene, &root.transform(), "Crumple", Shape::Sphere, {},
                                          {d * 0.85F, d, d * 0.9F}, paper, {20.0F, 35.0F, 10.0F}));
    toss.papers.emplace_back(Props::shape(scene, &root.transform(), "Crumple", Shape::Sphere, {},
                                          {d * 1.1F, d * 0.8F, d}, Color::hex(0xFFF3BF), {0, 0, 30.0F}));
    return root;
}

PaperTossLauncher& buildLauncher(Scene& scene, Transform& set, PaperTossManager& manager) {
    GameObject& parent =
        Props::group(scene, &set, "LaunchObjParent", PaperTossBuilder::launchAt, {0, 0, 90.0F});
    // The launcher reads this lift angle once in start and writes it back on update. The bot
    // computes with the same constant, so changing launchLift keeps both in step.
    GameObject& aim =
        Props::group(scene, &parent.transform(), "Launcher", {}, {0, PaperTossBuilder::launchLift, 0});
    auto& launcher = aim.addComponent<PaperTossLauncher>();
    launcher.launchPoint = Props::group(scene, &aim.transform(), "LaunchPoint");
    launcher.launchObjParent = parent;
    launcher.objToLaunch = [](Scene& s) -> GameObject& { return ball(s); };
    auto& predictor = aim.addComponent<TrajectoryPredictor>();
    // Bits 9 and 10 are set, then the whole mask is inverted, so the line tests against all layers
    // but the ball's and the key's.
    predictor.layerMask = ~((1 << PaperTossBuilder::ballLayer) | (1 << PaperTossBuilder::keyLayer));
    GameObject& dots = Props::group(scene, &set, "FlightDots");
    // The dots are made once and hidden; the predictor gets the full set and needs no new objects
    // while the player aims.
    for (int i = 0; i < dotCount; ++i) {
        GameObject& dot = Props::shape(scene, &dots.transform(), "Dot", Shape::Sphere, {},
                                       Vector3::one() * dotSize, Color::white());
        dot.setActive(false);
        predictor.dots.emplace_back(dot);
    }
    launcher.tp = predictor;
    manager.paperTossLauncher = launcher;
    return launcher;
}

void buildInterface(Transform& interface, PaperTossManager& manager) {
    using engine::Ui;
    // Builds one hit bar and stores it, with its slots, in the manager's fields for that count.
    // Bars start hidden, since the number of hits decides which one is wanted.
    const auto bar = [&](int count, engine::Ref<GameObject>& shown,
                         std::vector<engine::Ref<GameObject>>& slots) {
        const std::string name = "PapersBar" + std::to_string(count);
        SlotBarWidget widget = SlotBarWidget::build(interface, name.c_str(), count, ScreenStyle::star);
        shown = widget.bar;
        slots = widget.slots;
        widget.bar->setActive(false);
    };
    bar(2, manager.papersBar2, manager.papersDunkedObj2);
    bar(3, manager.papersBar3, manager.papersDunkedObj3);
    bar(4, manager.papersBar4, manager.papersDunkedObj4);
    bar(5, manager.papersBar5, manager.papersDunkedObj5);
    GameObject& count =
        ScreenKit::group(interface, "PaperCount", Ui::at({0.5F, 1.0F}, countPlace, countSize));
    ScreenKit::picture(count.transform(), "Back", Ui::stretch(), ScreenStyle::pillBack, ScreenStyle::pill);
    // The label starts empty; the manager receives it in a list and is its link to the ball count.
    manager.currentPaperText.emplace_back(ScreenKit::label(count.transform(), "Count", Ui::stretch(), "",
                                                           ScreenStyle::headingFont, ScreenStyle::ink, true));
}

} // namespace

PaperTossBuilder::Result PaperTossBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = scene.createObject("PaperTossSet");
    auto& manager = scene.createObject("PaperTossManager").addComponent<PaperTossManager>();
    for (int i = 0; i < sceneryCount; ++i) {
        buildScenery(scene, set.transform(), sceneries[static_cast<std::size_t>(i)], i, manager);
    }
    PaperTossLauncher& launcher = buildLauncher(scene, set.transform(), manager);
    buildBucket(scene, set.transform(), manager, launcher);
    auto& interface = engine::Ui::createPanel(interfaceRoot, "PaperTossInterface");
    buildInterface(interface.transform(), manager);
    return {set, interface.gameObject()};
}

} // namespace game
