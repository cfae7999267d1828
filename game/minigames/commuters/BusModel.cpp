/*
 * Builds the bus as a still root, which holds the Bus component and the animator, and a moving
 * "Body" child that carries all the geometry. The build helpers add parts in Body's local space,
 * with x running from the rear door at 0 to the windscreen at BusModel::length. Most parts go
 * through piece, which makes them separate bodies ready to be thrown, and the two shell parts also
 * get paintAndSwell. The clips made in driveAnimator move Body and call back into Bus by event
 * name.
 */
#include "game/minigames/commuters/BusModel.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/deform/BulgeDeformer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/minigames/commuters/Bus.h"
#include "game/minigames/commuters/BusBulger.h"
#include "game/minigames/commuters/BusExplodeObject.h"
#include "game/minigames/commuters/BusMaterial.h"
#include "game/minigames/commuters/CommuterKidInsideBus.h"
#include "game/minigames/commuters/KidModel.h"

#include <array>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the bus.
constexpr float floorLift = 0.37F; // the bus root sits this far below the stop's ground
// Both are local x positions of Body, with the stop at 0: the bus backs in from 40 and drives off
// to 48, the same way it came.
constexpr float arrivalFrom = 40.0F;
constexpr float leavingTo = 48.0F;
// The heights stack up: the lower body spans y 0.15 to 1.2, the glass 1.2 to glassTop at 2.45, and
// the roof 2.45 to 2.85. Changing one moves the edges that buildShell derives from it.
constexpr float shellHeight = 1.05F;
constexpr float roofHeight = 0.4F;
constexpr float glassTop = 2.45F;
constexpr float finalBulge = 0.16F;
constexpr float partMass = 0.6F; // light, so a burst throws the pieces well clear
const Color yellow = Color::hex(0xF7C531);
const Color red = Color::hex(0xE53935);
const Color glass = Color::hex(0xBFE3F2, 0.45F);
const Color tyre = Color::hex(0x2B2B30);
const Color trim = Color::hex(0x3A3A40);

// One face of the unit box, cut into a grid so the body can swell smoothly.
void face(engine::MeshBuilder& mesh, Vector3 normal, Vector3 across, Vector3 up, int columns, int rows) {
    // Keeps the winding the same on all faces as seen from outside. For +z, x cross y points along
    // the normal, so the corners go a, d, c, b; for -z it points against it and they go a, b, c,
    // d.
    const bool flip = Vector3::dot(Vector3::cross(across, up), normal) > 0.0F;
    std::vector<std::uint32_t> corners;
    // The bounds are inclusive because a grid has one more line than cells: 12 by 4 cells need 13
    // by 5, or 65, vertices. Each face adds its own, so neighbouring faces keep separate normals
    // at the shared edge.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(columns) - 0.5F;
            const float v = static_cast<float>(row) / static_cast<float>(rows) - 0.5F;
            corners.push_back(
                mesh.vertex({normal * 0.5F + across * u + up * v, normal, Vector2{u + 0.5F, v + 0.5F}}));
        }
    }
    const auto at = [&](int column, int row) {
        // Vertices were stored row by row, so with 12 columns the one at column 2, row 1 is 1 * 13
        // + 2 = 15.
        return corners[static_cast<std::size_t>(row * (columns + 1) + column)];
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto a = at(column, row);
            const auto b = at(column, row + 1);
            const auto c = at(column + 1, row + 1);
            const auto d = at(column + 1, row);
            flip ? mesh.quad(a, d, c, b) : mesh.quad(a, b, c, d);
        }
    }
}

std::shared_ptr<const engine::Mesh> shellMesh() {
    // Built on the first call and shared afterwards. It is a unit box, so each part gets its size
    // from its local scale.
    static const std::shared_ptr<const engine::Mesh> shell = [] {
        engine::MeshBuilder mesh;
        const Vector3 x = Vector3::right();
        const Vector3 y = Vector3::up();
        const Vector3 z = Vector3::forward();
        // The faces that run along x get 12 cuts in that direction, as the bus is longest there
        // and swells around that axis; the two end faces make do with 4 by 4.
        for (const float side : {-1.0F, 1.0F}) {
            face(mesh, z * side, x, y, 12, 4);
            face(mesh, y * side, x, z, 12, 4);
            face(mesh, x * side, z, y, 4, 4);
        }
        return mesh.build("BusShell");
    }();
    return shell;
}

// A piece that flies off in a burst: its own body, held still until then, and a box that only
// collides once it flies.
BusExplodeObject& piece(GameObject& object) {
    // The box collider is one unit in the part's local space, so it takes on the part's scale.
    // BusExplodeObject enables it only when hasMesh is set and meshCol is filled, so both are
    // needed here.
    auto& part = object.addComponent<BusExplodeObject>();
    part.rigid = SceneKit::kinematicBody(object, partMass);
    auto& box = SceneKit::boxCollider(object, {0, 0, 0}, {1, 1, 1}, false);
    box.setEnabled(false);
    part.meshCol = box;
    part.hasMesh = true;
    return part;
}

// A painted part of the body: yellow to red and swelling as the bus fills.
void paintAndSwell(GameObject& part) {
    auto& paint = part.addComponent<BusMaterial>();
    // The renderer must already be on the part, which is why shellPart adds it before calling
    // this.
    paint.rend = part.getComponent<engine::MeshRenderer>();
    paint.yellowMat = Props::material(yellow);
    paint.redMat = Props::material(red);
    engine::BulgeDeformer::Shape swell;
    swell.around = engine::BulgeDeformer::Around::Axis;
    swell.axis = Vector3::right();
    swell.radius = 0.62F;
    auto& bulge = part.addComponent<engine::BulgeDeformer>(swell);
    auto& bulger = part.addComponent<BusBulger>();
    // Replaces the component's default of 0.1 with the designer value above.
    bulger.finalBulge = finalBulge;
    bulger.bulgeModifier = bulge;
}

GameObject& shellPart(Scene& scene, Transform* body, const char* name, Vector3 at, Vector3 size) {
    GameObject& part = scene.createObject(name, body);
    part.transform().setLocalPosition(at);
    part.transform().setLocalScale(size);
    part.addComponent<engine::MeshRenderer>(shellMesh(), Props::material(yellow));
    paintAndSwell(part);
    piece(part);
    return part;
}

void buildShell(Scene& scene, Transform* body) {
    const float middle = BusModel::length * 0.5F;
    shellPart(scene, body, "LowerBody", {middle, shellHeight * 0.5F + 0.15F, 0},
              {BusModel::length, shellHeight, BusModel::width});
    shellPart(scene, body, "Roof", {middle, glassTop + roofHeight * 0.5F, 0},
              {BusModel::length + 0.1F, roofHeight, BusModel::width + 0.1F});
    // The glass fills the gap between body and roof: 2.45 - 1.05 - 0.15 = 1.25 high, centred at y
    // 1.825.
    const float glassHeight = glassTop - shellHeight - 0.15F;
    const float glassY = shellHeight + 0.15F + glassHeight * 0.5F;
    for (const float side : {-1.0F, 1.0F}) {
        GameObject& pane =
            Props::box(scene, body, "Windows", {middle, glassY, side * (BusModel::width * 0.5F - 0.03F)},
                       {BusModel::length - 0.3F, glassHeight, 0.05F}, glass);
        piece(pane);
    }
    // Only the front end gets a pane across the bus; the rear end at x 0 is left for the door.
    GameObject& front = Props::box(scene, body, "Windscreen", {BusModel::length - 0.03F, glassY, 0},
                                   {0.05F, glassHeight, BusModel::width - 0.2F}, glass);
    piece(front);
    for (const float z : {-1.0F, 1.0F}) {
        // Four pillars a side, at x 0.08, about 3.1, 6.02 and 8.52. They sit 0.01 further out than
        // the side panes and are thicker, so they stand proud of the glass.
        for (const float x :
             {0.08F, BusModel::length * 0.36F, BusModel::length * 0.7F, BusModel::length - 0.08F}) {
            GameObject& pillar =
                Props::box(scene, body, "Pillar", {x, glassY, z * (BusModel::width * 0.5F - 0.02F)},
                           {0.14F, glassHeight, 0.08F}, yellow);
            piece(pillar);
        }
    }
}

void buildRunningGear(Scene& scene, Transform* body) {
    for (const float x : {1.5F, BusModel::length - 1.6F}) {
        for (const float z : {-1.0F, 1.0F}) {
            // The quarter turn about x lays the cylinder's 0.16 thickness across the bus, so the
            // wheel can stand upright along its length.
            GameObject& wheel = Props::shape(scene, body, "Wheel", Shape::Cylinder,
                                             {x, 0.3F, z * (BusModel::width * 0.5F - 0.1F)},
                                             {0.75F, 0.16F, 0.75F}, tyre, {90.0F, 0, 0});
            piece(wheel);
        }
    }
    GameObject& bumper = Props::box(scene, body, "Bumper", {BusModel::length + 0.06F, 0.35F, 0},
                                    {0.14F, 0.22F, BusModel::width}, trim);
    piece(bumper);
    for (const float z : {-0.85F, 0.85F}) {
        // The lamps are children of the bumper, so they fly off with it and need no piece of their
        // own. Dividing z by the width cancels the bumper's scale: 0.85 / 2.5 = 0.34, which scales
        // back to 0.85.
        Props::shape(scene, &bumper.transform(), "Lamp", Shape::Sphere, {0.6F, 1.6F, z / BusModel::width},
                     {0.9F, 0.7F, 0.07F}, Color::hex(0xFFF4C2));
    }
    GameObject& sign = Props::box(scene, body, "SchoolSign",
                                  {BusModel::length * 0.5F, 0.75F, -BusModel::width * 0.5F - 0.02F},
                                  {2.6F, 0.32F, 0.03F}, Color::hex(0x2B2B30));
    piece(sign);
}

// The open rear door the children run into, with its frame.
void buildDoor(Scene& scene, Transform* body) {
    // What the door leaves of the width is split between two posts: (2.5 - 2.1) / 2 = 0.2 each.
    // Centred at z 1.15, a post spans 1.05 to 1.25, from the door's edge to the bus's side.
    const float side = (BusModel::width - BusModel::doorWidth) * 0.5F;
    for (const float z : {-1.0F, 1.0F}) {
        GameObject& post =
            Props::box(scene, body, "DoorFrame", {0.04F, 1.35F, z * (BusModel::width - side) * 0.5F},
                       {0.1F, 2.5F, side}, yellow);
        piece(post);
    }
    GameObject& lintel =
        Props::box(scene, body, "DoorLintel", {0.04F, 2.5F, 0}, {0.1F, 0.2F, BusModel::doorWidth}, yellow);
    piece(lintel);
    // The dark backing is not made a piece, so it stays on the body when the frame flies off.
    Props::box(scene, body, "Doorway", {0.06F, 1.3F, 0}, {0.02F, 2.2F, BusModel::doorWidth},
               Color::hex(0x3C2F2A));
    GameObject& door = scene.createObject("Door", body);
    door.setTag("BusDoor");
    // The trigger lies just inside the doorway, x 0.2 to 0.5, and spans the door's full width. It
    // has no body of its own and moves with the kinematic one on Body.
    SceneKit::boxCollider(door, {0.35F, 1.0F, 0}, {0.3F, 2.0F, BusModel::doorWidth}, true);
}

void buildSeats(Scene& scene, Transform* body, Bus& bus) {
    GameObject& seats = Props::group(scene, body, "Seats");
    constexpr int rows = 6;
    constexpr std::array<float, 4> across{-0.85F, -0.45F, 0.45F, 0.85F};
    for (int row = 0; row < rows; ++row) {
        // Rows run from the front toward the door, x 7.9 down to 2.15, with an aisle between z
        // -0.45 and 0.45. The figures are appended row by row, so kidsInside holds 24 entries and
        // index 5 is the second place in the second row.
        const float x = BusModel::length - 0.7F - static_cast<float>(row) * 1.15F;
        for (const float z : across) {
            GameObject& seat = Props::group(scene, &seats.transform(), "Seat", {x, 0, z});
            bus.kidsInside.emplace_back(KidModel::seatedKid(scene, seat.transform()));
            seat.setActive(false);
        }
    }
}

engine::Ref<engine::Animator> driveAnimator(GameObject& root) {
    engine::AnimationClip arrive("arrive", BusModel::arrivalSeconds);
    // Each key sets the whole local position, so floorLift is repeated in all of them. The first
    // 37 units take 1.54 s and the last 3 take 0.66 s, so the bus slows before the stop. Leaving
    // mirrors this: 3 units in 0.72 s, then 45 in 1.08 s.
    arrive.addLocalPosition("Body", {{0.0F, Vector3{arrivalFrom, floorLift, 0}},
                                     {BusModel::arrivalSeconds * 0.7F, Vector3{3.0F, floorLift, 0}},
                                     {BusModel::arrivalSeconds, Vector3{0, floorLift, 0}}});
    // The event sits at the very end of the clip, so Bus opens its door only once the body has
    // reached x 0.
    arrive.addEvent(BusModel::arrivalSeconds, "busArrived");
    engine::AnimationClip leave("leave", BusModel::leavingSeconds);
    leave.addLocalPosition("Body", {{0.0F, Vector3{0, floorLift, 0}},
                                    {BusModel::leavingSeconds * 0.4F, Vector3{3.0F, floorLift, 0}},
                                    {BusModel::leavingSeconds, Vector3{leavingTo, floorLift, 0}}});
    leave.addEvent(BusModel::leavingSeconds, "busLeft");
    auto controller = std::make_shared<engine::AnimatorController>("Bus");
    controller->addState("Arrive", std::move(arrive));
    controller->addState("Leave", std::move(leave));
    // There is no other way out of Arrive, so the bus waits at the stop until "close" is
    // triggered.
    controller->addTransition("Arrive", "Leave").whenTrigger("close");
    return root.addComponent<engine::Animator>(controller);
}

} // namespace

engine::Template BusModel::bus() {
    return [](Scene& scene) -> GameObject& {
        GameObject& root = scene.createObject("Bus");
        auto& bus = root.addComponent<Bus>();
        // The name must stay "Body", since the clips find the child by it. It starts at the arrive
        // clip's first key, so the bus does not show at the stop before the animation begins.
        GameObject& bodyObject = Props::group(scene, &root.transform(), "Body", {arrivalFrom, floorLift, 0});
        SceneKit::kinematicBody(bodyObject, 50.0F); // carries the door trigger along
        Transform* body = &bodyObject.transform();
        buildShell(scene, body);
        buildRunningGear(scene, body);
        buildDoor(scene, body);
        // Needs the Bus component added above, because it fills that component's kidsInside.
        buildSeats(scene, body, bus);
        driveAnimator(root);
        return root;
    };
}

} // namespace game
