/*
 * Assembles the locker scene from primitive shapes and hands every part the round needs to one
 * OrganizeManager. The manager addresses parts by index, so lockers, plates, spaces and markers
 * are appended in ascending order and their list positions must equal the locker or space number.
 * The drag objects themselves are not placed here: the manager gets buildObject as a template and
 * creates them for each round. Names also tie parts together, since the locker clip finds its
 * target and its operations by string.
 */
#include "game/minigames/organize/OrganizeBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/flow/Follow3D.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/minigames/organize/DragObject.h"
#include "game/minigames/organize/LockerDoor.h"
#include "game/minigames/organize/OrganizeManager.h"
#include "game/minigames/organize/OrganizeObject.h"
#include "game/minigames/organize/OrganizeObjectImage.h"
#include "game/minigames/organize/OrganizeSpot.h"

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

// Designer values of the set.
constexpr float lockerWidth = 2.4F;
constexpr float lockerHeight = 6.0F;
constexpr float shelfGap = 1.4F; // from one space to the next, bottom up
constexpr float firstShelf = 0.2F;
constexpr float spaceDepth = 6.0F; // where the objects stand; a held one comes forward to 5
constexpr float lockerBack = 6.6F;
constexpr float doorsZ = 4.6F;
constexpr float doorWidth = 5.0F;
constexpr float doorHeight = 6.6F;
constexpr float doorSeam = 0.08F;
constexpr float objectSize = 0.8F;
constexpr float markerSize = 150.0F; // canvas units
constexpr float lockerHop = 0.25F;
constexpr float lockerAnimSeconds = 0.6F;

// One colour per locker, looked up by locker index.
const std::array<Color, OrganizeBuilder::lockerCount> lockerColors{
    Color::hex(0x5DA9E9), Color::hex(0xFF7A7A), Color::hex(0x5CC98B), Color::hex(0x9B8CFF)};
const Color shelfColor = Color::hex(0xE9E4DA);
const Color plateOff = Color::hex(0x8A879C);
const Color plateOn = Color::hex(0xFFC93C);
const Color doorColor = Color::hex(0xB07A4A);
const Color doorInset = Color::hex(0xC9935F);
const Color handle = Color::hex(0xF2D16B);
const Color flash = Color::hex(0xFFF1A8);

struct Scenery {
    const char* name;
    Color wall;
    Color floor;
    Color trim;
};

// The order is the order of the manager's playgroundType list. The manager stores the index of the
// current set between sessions, so reordering these changes which set a stored index shows.
const std::array<Scenery, OrganizeBuilder::sceneryCount> sceneries{{
    {"Hallway", Color::hex(0xBFE3F2), Color::hex(0x9AA5B1), Color::hex(0x5D6D7E)},
    {"Gym", Color::hex(0xF6D8AE), Color::hex(0xD9A066), Color::hex(0xE5484D)},
    {"Library", Color::hex(0xCDE8C4), Color::hex(0x8B5E3C), Color::hex(0x3F8E4A)},
}};

// Centres the row on x = 0: lockers 0 to 3 stand at -3.6, -1.2, 1.2 and 3.6. The 1.5 is half of
// lockerCount - 1, so it has to change along with the count.
float lockerX(int locker) {
    return (static_cast<float>(locker) - 1.5F) * lockerWidth;
}

// Spaces count up the shelves of one locker before going on to the next. Space 6 is locker 1,
// shelf 2, which gives x = -1.2 and y = 0.2 + 2.8 + 0.48 = 3.48. The 0.48 lifts the centre of a
// 0.8 high object just clear of the shelf board.
Vector3 spacePosition(int space) {
    const int locker = space / OrganizeBuilder::spacesPerLocker;
    const int shelf = space % OrganizeBuilder::spacesPerLocker;
    return {lockerX(locker), firstShelf + shelfGap * static_cast<float>(shelf) + objectSize * 0.6F,
            spaceDepth};
}

// One look of an object: the five differ in shape and colour at a glance.
void buildLooks(Scene& scene, Transform& root, OrganizeObject& object) {
    const float s = objectSize;
    // The list needs lookCount entries, because the manager draws look numbers from 0 to lookCount
    // - 1.
    object.objects = {
        Props::shape(scene, &root, "Ball", Shape::Sphere, {}, {s, s, s}, Color::hex(0xE5484D)),
        Props::shape(scene, &root, "Cube", Shape::Box, {}, {s * 0.9F, s * 0.9F, s * 0.9F},
                     Color::hex(0x2F7FE0)),
        Props::shape(scene, &root, "Cone", Shape::Cone, {}, {s, s, s}, Color::hex(0x34B45A)),
        Props::shape(scene, &root, "Can", Shape::Cylinder, {}, {s * 0.7F, s * 0.45F, s * 0.7F},
                     Color::hex(0xFFC93C)),
        Props::shape(scene, &root, "Pill", Shape::Capsule, {}, {s * 0.45F, s * 0.45F, s * 0.45F},
                     Color::hex(0x9B59D0), {0, 0, 90.0F}),
    };
    // A thin disc turned to face the camera, wider than the object so that it shows around it. It
    // starts hidden, and the manager activates it for every object of a kind whose locker is
    // sorted.
    object.explosion = Props::shape(scene, &root, "Flash", Shape::Cylinder, {}, {s * 1.5F, 0.02F, s * 1.5F},
                                    flash, {90.0F, 0, 0});
    object.explosion->setActive(false);
}

GameObject& buildObject(Scene& scene) {
    GameObject& root = scene.createObject("OrganizeObject");
    root.setLayer(OrganizeBuilder::objectLayer);
    // The collider is one cube whatever the look, so each kind is equally easy to grab.
    SceneKit::boxCollider(root, {}, {objectSize, objectSize, objectSize}, false);
    auto& object = root.addComponent<OrganizeObject>();
    buildLooks(scene, root.transform(), object);
    // DragObject gets its OrganizeObject here, on the same game object.
    root.addComponent<DragObject>().organizeObject = object;
    return root;
}

void buildScenery(Scene& scene, Transform& set, OrganizeManager& manager) {
    // All sets are built at the same place and the manager shows one of them by index. The wall at
    // 7.2 stays behind the locker backs at 6.6.
    for (const Scenery& look : sceneries) {
        GameObject& group = Props::group(scene, &set, look.name);
        Props::box(scene, &group.transform(), "Wall", {0, 6.0F, 7.2F}, {40.0F, 20.0F, 0.2F}, look.wall);
        Props::box(scene, &group.transform(), "Floor", {0, -0.1F, 0}, {40.0F, 0.2F, 30.0F}, look.floor);
        Props::box(scene, &group.transform(), "Skirting", {0, 0.3F, 7.0F}, {40.0F, 0.6F, 0.2F}, look.trim);
        Props::box(scene, &group.transform(), "Stripe", {0, 7.6F, 7.0F}, {40.0F, 0.4F, 0.2F}, look.trim);
        manager.playgroundType.push_back(group);
    }
}

// The locker's "anim": it hops and its name plate lights while it does.
void buildLockerAnim(GameObject& lockerObject) {
    engine::AnimationClip clip("anim", lockerAnimSeconds);
    // The hop peaks at 0.24 of the 0.6 seconds and ends on zero, so the body comes back to rest
    // where it started. The path "Body" must match the group that buildLocker creates.
    clip.addLocalPosition("Body", {{0.0F, Vector3{}},
                                   {lockerAnimSeconds * 0.4F, Vector3{0, lockerHop, 0}},
                                   {lockerAnimSeconds, Vector3{}}});
    // The event names are the operations LockerDoor defines. The plate lights at the first moment
    // and goes dark at the last.
    clip.addEvent(0.0F, "openLocker");
    clip.addEvent(lockerAnimSeconds, "closeLocker");
    SceneKit::playOnTrigger(lockerObject, "anim", std::move(clip));
}

void buildLocker(Scene& scene, Transform& set, int index, OrganizeManager& manager) {
    const float x = lockerX(index);
    GameObject& lockerObject =
        Props::group(scene, &set, ("Locker" + std::to_string(index)).c_str(), {x, 0, 0});
    // The clip overwrites Body's local position, so the locker's x offset sits on the parent.
    // Animating the parent itself would pull every locker to the middle.
    Transform& body = Props::group(scene, &lockerObject.transform(), "Body").transform();
    const Color color = lockerColors.at(static_cast<std::size_t>(index));
    const float half = lockerWidth * 0.5F;
    Props::box(scene, &body, "Back", {0, lockerHeight * 0.5F, lockerBack}, {lockerWidth, lockerHeight, 0.1F},
               color);
    Props::box(scene, &body, "Left", {-half, lockerHeight * 0.5F, spaceDepth}, {0.1F, lockerHeight, 1.3F},
               color);
    Props::box(scene, &body, "Right", {half, lockerHeight * 0.5F, spaceDepth}, {0.1F, lockerHeight, 1.3F},
               color);
    // One board more than there are spaces: the fifth, at y = 5.8, closes the top shelf.
    for (int shelf = 0; shelf <= OrganizeBuilder::spacesPerLocker; ++shelf) {
        const float y = firstShelf + shelfGap * static_cast<float>(shelf);
        Props::box(scene, &body, "Shelf", {0, y, spaceDepth}, {lockerWidth, 0.08F, 1.3F}, shelfColor);
    }
    // Both plates share one place and the manager keeps just one of them active. The lit one is a
    // little larger, so the plate seems to swell as it lights.
    manager.lockerClosed.push_back(
        Props::box(scene, &body, "PlateOff", {0, lockerHeight + 0.2F, 5.4F}, {1.2F, 0.35F, 0.1F}, plateOff));
    manager.lockerOpened.push_back(
        Props::box(scene, &body, "PlateOn", {0, lockerHeight + 0.2F, 5.4F}, {1.3F, 0.45F, 0.1F}, plateOn));
    lockerObject.addComponent<LockerDoor>().whichLocker = index;
    buildLockerAnim(lockerObject);
    // Fetched after buildLockerAnim has set up the clip, since the manager fires the "anim"
    // trigger on this animator.
    manager.locker.push_back(lockerObject.getComponent<engine::Animator>());
}

void buildSpaces(Scene& scene, Transform& set, OrganizeManager& manager) {
    for (int space = 0; space < OrganizeBuilder::lockerCount * OrganizeBuilder::spacesPerLocker; ++space) {
        GameObject& spot =
            Props::group(scene, &set, ("Space" + std::to_string(space)).c_str(), spacePosition(space));
        spot.setLayer(OrganizeBuilder::spotLayer);
        // Each drop target covers nearly its whole compartment, 2.3 by 1.35, so a release need not
        // be exact. The small margins keep neighbouring targets from overlapping.
        SceneKit::boxCollider(spot, {0, 0, 0.3F}, {lockerWidth - 0.1F, shelfGap - 0.05F, 0.2F}, false);
        spot.addComponent<OrganizeSpot>().spotNumber = space;
        // The list position must equal spotNumber: the manager sizes its tables from this list and
        // the bot looks up positions in it by space number.
        manager.objectPositions.push_back(spot);
    }
}

// A door hangs from its outer edge; its pivot's closed pose is tilted by -90 degrees about x, so the
// panel is laid out along the pivot's z and its face towards the camera is the pivot's +y. Two
// lighter insets, a seam where the doors meet and a handle make it read as a door.
GameObject& buildDoor(Scene& scene, Transform& set, const char* name, float side) {
    // side is -1 for the left door and 1 for the right, and it puts the hinge at x = -5 or 5. The
    // -90 tilt is the same one the manager writes again whenever it turns a door.
    GameObject& pivot = Props::group(scene, &set, name, {side * doorWidth, 0, doorsZ}, {-90.0F, 0, 0});
    Transform* p = &pivot.transform();
    // Points from the hinge towards the middle. For the left door it is 2.5, so the panel runs
    // from x = -4.96 to -0.04, and the two doors leave a seam of 0.08.
    const float inward = -side * doorWidth * 0.5F;
    Props::box(scene, p, "Panel", {inward, 0, doorHeight * 0.5F}, {doorWidth - doorSeam, 0.15F, doorHeight},
               doorColor);
    // Each inset is 0.32 of the door's height, so they cover 0.14 to 0.46 and 0.56 to 0.88 without
    // touching.
    for (const float height : {0.3F, 0.72F}) {
        Props::box(scene, p, "Inset", {inward, 0.09F, doorHeight * height},
                   {doorWidth * 0.68F, 0.04F, doorHeight * 0.32F}, doorInset);
    }
    // Puts the handle 4.5 from the hinge on a door 5 wide, close to the edge where the doors meet.
    Props::box(scene, p, "Handle", {inward * 1.8F, 0.16F, doorHeight * 0.5F}, {0.22F, 0.18F, 1.1F}, handle);
    return pivot;
}

void buildHints(Scene& scene, Transform& set, Transform& interface, OrganizeManager& manager) {
    // The hand hovers 1.2 in front of space 0, the lowest one of the leftmost locker.
    GameObject& hand = Props::group(scene, &set, "DragHint", spacePosition(0) + Vector3{0.3F, -0.2F, -1.2F});
    Props::shape(scene, &hand.transform(), "Finger", Shape::Capsule, {0, 0.3F, 0}, {0.3F, 0.4F, 0.3F},
                 Color::hex(0xF6C9A8));
    SceneKit::bobWhileActive(hand, "Finger");
    auto& tip = engine::Ui::createPanel(interface, "SortHint",
                                        engine::Ui::at({0.5F, 0.2F}, {0, 0}, {900.0F, 120.0F}));
    engine::Ui::createImage(tip.transform(), "Back", engine::Ui::stretch(), Color::hex(0x3D3B4F, 0.8F),
                            "rounded");
    engine::Ui::createText(tip.transform(), "Text", engine::Ui::stretch(), "One kind in each locker", 56.0F,
                           Color::white());
    // The order matters: the manager keeps entry 1, the sorting tip, after the others are put
    // away, until a first locker has been sorted.
    manager.tutorialDrag = {hand, tip.gameObject()};
}

void buildMarkers(Transform& interface, OrganizeManager& manager) {
    for (int space = 0; space < OrganizeBuilder::lockerCount * OrganizeBuilder::spacesPerLocker; ++space) {
        auto& img = engine::Ui::createImage(interface, "Marker" + std::to_string(space),
                                            engine::Ui::at({0, 0}, {0, 0}, {markerSize, markerSize}),
                                            Color::clear(), "circle");
        // Markers start clear. The manager gives free spaces the active colour and taken ones the
        // inactive, clear one, while the green selected colour marks the space picked as a target.
        auto& marker = img.gameObject().addComponent<OrganizeObjectImage>();
        marker.number = space;
        marker.img = img;
        marker.activeColor = Color::hex(0xFFFFFF, 0.35F);
        marker.inactiveColor = Color::clear();
        marker.selectedColor = Color::hex(0x5CC98B, 0.7F);
        auto& follow = img.gameObject().addComponent<Follow3D>();
        follow.rotationCamera = false;
        // The marker holds its own Follow3D; no target to follow is set here.
        marker.follow3D = follow;
        manager.organizeImages.push_back(marker);
    }
}

} // namespace

OrganizeBuilder::Result OrganizeBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = scene.createObject("OrganizeSet");
    auto& manager = scene.createObject("OrganizeManager").addComponent<OrganizeManager>();
    // The builder's constants are layer numbers, while the manager's fields hold bit masks, hence
    // the conversion.
    manager.spotLayer = engine::Physics::layerBit(spotLayer);
    manager.objectLayer = engine::Physics::layerBit(objectLayer);
    // The same number is the size of a locker and the count of objects per kind, so one kind fills
    // one locker exactly.
    manager.howManyObjectsOfTheSameType = spacesPerLocker;
    // Sizes the look table once. The manager only clears its entries for a new round, so an empty
    // table would make each kind use look 0.
    manager.looksInUse.assign(lookCount, 0);
    manager.objectToOrganizeTemplate = &buildObject;
    manager.objectsParent = Props::group(scene, &set.transform(), "Objects");
    buildScenery(scene, set.transform(), manager);
    for (int i = 0; i < lockerCount; ++i) {
        buildLocker(scene, set.transform(), i, manager);
    }
    buildSpaces(scene, set.transform(), manager);
    manager.leftDoor = buildDoor(scene, set.transform(), "LeftDoor", -1.0F);
    manager.rightDoor = buildDoor(scene, set.transform(), "RightDoor", 1.0F);

    auto& interface = engine::Ui::createPanel(interfaceRoot, "OrganizeInterface");
    buildMarkers(interface.transform(), manager);
    buildHints(scene, set.transform(), interface.transform(), manager);
    // The view centre is halfway up the lockers at the depth of the objects: x = 0, y = 3, z = 6.
    return {set, interface.gameObject(), {0, lockerHeight * 0.5F, spaceDepth}};
}

} // namespace game
