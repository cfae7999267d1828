/*
 * Builds the set of the ball sorting game out of simple shapes. Each background becomes a room
 * with a TubeHolder, and the holder gets one finished layout for each entry of layoutRows. The
 * manager receives rooms and holders in the same order, so one index fits both lists. No ball is
 * built here: the manager gets a template that makes one each time it is called.
 */
#include "game/minigames/inactive/sortit/SortItBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/minigames/inactive/sortit/SortItBall.h"
#include "game/minigames/inactive/sortit/SortItManager.h"
#include "game/minigames/inactive/sortit/SortItTube.h"
#include "game/minigames/inactive/sortit/SortItTubesLevel.h"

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

namespace {

// Designer values of a tube: four places of a ball's size, stacked from the bottom.
constexpr float ballSize = 0.13F;
// A little more than ballSize, which leaves a gap of 0.01 between stacked balls.
constexpr float placeStep = 0.14F;
// Centre of the lowest ball; the four centres lie at 0.09, 0.23, 0.37 and 0.51.
constexpr float firstPlaceY = 0.09F;
// Comes to 0.65 with four places. The top ball ends at 0.51 + 0.065 = 0.575, so it stays below the
// rim.
constexpr float tubeHeight = firstPlaceY + placeStep * SortItTube::places;
constexpr float tubeWidth = 0.19F;
// Just over the rim, at 0.70 and on the same x and z as the places, so the last part of a drop is
// straight down.
constexpr float entryY = tubeHeight + 0.05F;
constexpr float waitingY = tubeHeight + 0.18F;
constexpr float ballZ = -0.06F; // in front of the tube's back
// Wider than a tube by 0.14, which is the gap between neighbours.
constexpr float tubeStepX = 0.33F;
// Must leave room for a waiting ball: its top is 0.83 + 0.065 = 0.895 above its tube's base, just
// under the row above.
constexpr float rowStepY = 0.95F;
constexpr float lowRowY = 0.2F;
// The band of wall between the top row's waiting balls and the top interface, where each room has
// its decoration; the eye is raised to leave it.
constexpr float decorY = 2.28F;
constexpr engine::Vector2 boardSize{1.3F, 0.4F};
// The clock's face starts at 0.85 - 0.12 = 0.73, clear of the board's frame, which ends at 0.69.
constexpr float clockX = 0.85F;

// The position in this list is the ball type that SortItBall::setType takes, so a new order
// changes the colour of each type.
constexpr std::array<Color, 7> ballColors{Color::hex(0xE5484D), Color::hex(0xFFA94D), Color::hex(0xFFD43B),
                                          Color::hex(0x51C26F), Color::hex(0x4C8DF0), Color::hex(0x9B6CFF),
                                          Color::hex(0xFF7FC8)};

// One room's colours, shared with the tubes that stand in it.
struct BackgroundLook {
    const char* name;
    Color wall;
    Color floor;
    // Used for the skirting and the tube rims, and for the face of the chalkboard.
    Color trim;
    Color tube;
    // Also colours the chalkboard's frame and the flask shelf.
    Color stand;
};

constexpr std::array<BackgroundLook, SortItBuilder::backgroundCount> looks{{
    {"Classroom", Color::hex(0xF3E3C3), Color::hex(0xB98B5E), Color::hex(0x3F6E5A), Color::hex(0xE8F4FA),
     Color::hex(0x8A5A3C)},
    {"Playroom", Color::hex(0xCDE7F7), Color::hex(0xF7D6A6), Color::hex(0xFF9A8B), Color::hex(0xFFF8EC),
     Color::hex(0x9B8CFF)},
    {"Lab", Color::hex(0xE9ECEF), Color::hex(0x8A98A8), Color::hex(0x5DA9E9), Color::hex(0xDDF6EE),
     Color::hex(0x3D3B4F)},
}};

// Rows of each layout, bottom row first: 5, 6, 7 and 8 tubes, and a second layout of 5.
const std::vector<std::vector<int>> layoutRows{{5}, {3, 2}, {3, 3}, {4, 3}, {4, 4}};

// "anim0" to "anim3": a ball hops in its place, later the higher it sits, so a finished tube ripples.
std::shared_ptr<engine::AnimatorController> ballController() {
    auto controller = std::make_shared<engine::AnimatorController>("SortItBall");
    controller->addState("Idle");
    for (int place = 0; place < SortItTube::places; ++place) {
        const std::string name = "anim" + std::to_string(place);
        const float wait = 0.08F * static_cast<float>(place);
        engine::AnimationClip hop(name, wait + 0.4F);
        // Moves the child Body and not the root, whose position SortItBall sets in flight. The
        // second key holds the ball still until its turn: place 2 waits 0.16 s, is highest at 0.36
        // s and is back at 0.56 s.
        hop.addLocalPosition("Body", {{0.0F, Vector3{}},
                                      {wait, Vector3{}},
                                      {wait + 0.2F, Vector3{0, 0.07F, 0}},
                                      {wait + 0.4F, Vector3{}}});
        controller->addState(name, std::move(hop));
        // The trigger has the name of its state, and playPlaceAnimation builds the same name from
        // the place.
        controller->addAnyStateTransition(name).whenTrigger(name);
    }
    return controller;
}

engine::Template ballTemplate() {
    // The controller and the materials are made once and captured by the template, so all its
    // balls share them.
    auto controller = ballController();
    std::vector<std::shared_ptr<engine::Material>> colors;
    for (const Color color : ballColors) {
        colors.push_back(Props::material(color));
    }
    return [controller, colors](Scene& scene) -> GameObject& {
        GameObject& root = Props::group(scene, nullptr, "SortItBall");
        // The first colour matches the ballType of 0 that a new ball starts with.
        GameObject& body = Props::shape(scene, &root.transform(), "Body", Shape::Sphere, {},
                                        {ballSize, ballSize, ballSize}, ballColors[0]);
        auto& ball = root.addComponent<SortItBall>();
        ball.rend = *body.getComponent<engine::MeshRenderer>();
        ball.ballColors = colors;
        ball.animator = root.addComponent<engine::Animator>(controller);
        return root;
    };
}

// The tube's cheer: a quick stretch of its glass.
engine::Ref<engine::Animator> tubeCheer(GameObject& tube) {
    engine::AnimationClip cheer("anim", 0.45F);
    // The name must match the group made in buildTube. Only that group is scaled, so the places
    // and the balls in them keep still.
    cheer.addLocalScale("Glass", {{0.0F, Vector3::one()},
                                  {0.15F, Vector3{0.92F, 1.1F, 1.0F}},
                                  {0.3F, Vector3{1.05F, 0.96F, 1.0F}},
                                  {0.45F, Vector3::one()}});
    return SceneKit::playOnTrigger(tube, "anim", std::move(cheer));
}

void buildTube(Scene& scene, Transform& layout, Vector3 at, const BackgroundLook& look) {
    GameObject& root = Props::group(scene, &layout, "Tube", at);
    Transform* t = &root.transform();
    // Holds just the back, the bottom and the rim. The stand and the place markers hang on the
    // root, out of reach of the cheer.
    GameObject& glass = Props::group(scene, t, "Glass");
    Transform* g = &glass.transform();
    Props::shape(scene, g, "Back", Shape::RoundedBox, {0, tubeHeight * 0.5F, 0},
                 {tubeWidth, tubeHeight, 0.04F}, look.tube);
    Props::shape(scene, g, "Bottom", Shape::Cylinder, {0, 0.02F, ballZ}, {tubeWidth, 0.02F, 0.12F},
                 look.tube);
    Props::box(scene, g, "Rim", {0, tubeHeight, ballZ}, {tubeWidth + 0.04F, 0.025F, 0.14F}, look.trim);
    Props::box(scene, t, "Stand", {0, -0.03F, ballZ}, {tubeStepX, 0.05F, 0.22F}, look.stand);
    // The tap area is larger than the glass but never overlaps the next one: it is 0.3135 wide in
    // a step of 0.33, and it reaches from -0.15 to 0.80, where the area of the row above begins.
    SceneKit::boxCollider(root, {0, tubeHeight * 0.5F, ballZ}, {tubeStepX * 0.95F, tubeHeight + 0.3F, 0.2F},
                          false);

    auto& tube = root.addComponent<SortItTube>();
    for (int place = 0; place < SortItTube::places; ++place) {
        // Place 0 is the lowest, and the colour lists the bot reads are in the same order.
        const float y = firstPlaceY + placeStep * static_cast<float>(place);
        tube.positions[static_cast<std::size_t>(place)] = Props::group(scene, t, "Place", {0, y, ballZ});
    }
    tube.outsidePositionToEnter = Props::group(scene, t, "Entry", {0, entryY, ballZ});
    tube.outsidePosition = Props::group(scene, t, "Waiting", {0, waitingY, ballZ});
    tube.tubeParent = Props::group(scene, t, "Balls");
    tube.animator = tubeCheer(root);
}

GameObject& buildLayout(Scene& scene, Transform& holder, const std::vector<int>& rows,
                        const BackgroundLook& look) {
    GameObject& layout = Props::group(scene, &holder, "Layout");
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int count = rows[row];
        // A single row sits halfway between the two row heights, at 0.675; two rows stand at 0.2
        // and 1.15.
        const float y =
            (rows.size() == 1 ? lowRowY + rowStepY * 0.5F : lowRowY) + rowStepY * static_cast<float>(row);
        for (int i = 0; i < count; ++i) {
            // Centres the row on x = 0: four tubes stand at -0.495, -0.165, 0.165 and 0.495.
            const float x = tubeStepX * (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5F);
            buildTube(scene, layout.transform(), {x, y, 0}, look);
        }
    }
    return layout;
}

// A framed board with a few lines of chalk, narrow enough for a tall phone's width.
void buildChalkboard(Scene& scene, Transform& room, const BackgroundLook& look) {
    GameObject& board = Props::group(scene, &room, "Chalkboard", {0, decorY, 0.48F});
    Transform* b = &board.transform();
    Props::box(scene, b, "Frame", {0, 0, 0.01F}, {boardSize.x + 0.08F, boardSize.y + 0.08F, 0.04F},
               look.stand);
    Props::box(scene, b, "Board", {}, {boardSize.x, boardSize.y, 0.05F}, look.trim);
    const std::array<float, 3> chalkLines{0.7F, 0.9F, 0.5F};
    for (std::size_t line = 0; line < chalkLines.size(); ++line) {
        const float width = chalkLines[line];
        const float y = 0.1F - 0.1F * static_cast<float>(line);
        // Half the line's width in the x cancels out, so lines of any width start at -0.65 + 0.12
        // = -0.53, like writing from the left edge.
        Props::box(scene, b, "Chalk", {(width - boardSize.x) * 0.5F + 0.12F, y, -0.03F},
                   {width, 0.025F, 0.01F}, Color::hex(0xF1F3EE));
    }
}

// Two o'clock, for ever.
void buildClock(Scene& scene, Transform& room) {
    GameObject& clock = Props::group(scene, &room, "Clock", {clockX, decorY, 0.48F});
    Transform* c = &clock.transform();
    // The cylinder is thin along y, and the quarter turn about x brings its flat side to the
    // front.
    Props::shape(scene, c, "Face", Shape::Cylinder, {}, {0.24F, 0.02F, 0.24F}, Color::white(), {90.0F, 0, 0});
    const Color hands = Color::hex(0x2B2B30);
    // Turned 60 degrees clockwise from twelve. Its middle lies 0.03 out in that direction, half of
    // its 0.06 length, so the hand starts at the centre of the face.
    Props::shape(scene, c, "Hour", Shape::Box, {0.026F, 0.015F, -0.03F}, {0.015F, 0.06F, 0.005F}, hands,
                 {0, 0, -60.0F});
    Props::shape(scene, c, "Minute", Shape::Box, {0, 0.045F, -0.03F}, {0.012F, 0.09F, 0.005F}, hands);
}

void buildRoom(Scene& scene, Transform& parent, const BackgroundLook& look, int index) {
    Transform* r = &parent;
    Props::box(scene, r, "Wall", {0, 2.0F, 0.6F}, {8.0F, 6.0F, 0.2F}, look.wall);
    Props::box(scene, r, "Floor", {0, -0.55F, 0.0F}, {8.0F, 0.1F, 6.0F}, look.floor);
    Props::box(scene, r, "Skirting", {0, -0.4F, 0.48F}, {8.0F, 0.2F, 0.05F}, look.trim);
    // The cases follow the order of looks, and any background added after the second gets the
    // shelf.
    switch (index) {
    case 0: // a chalkboard and a clock
        buildChalkboard(scene, *r, look);
        buildClock(scene, *r);
        break;
    case 1: // bunting across the wall
        for (int i = 0; i < 9; ++i) {
            // Nine flags run from -1.6 to 1.6.
            const float x = -1.6F + 0.4F * static_cast<float>(i);
            // The half turn points the cones down. There are seven colours, so the last two flags
            // repeat the first two.
            Props::shape(scene, r, "Flag", Shape::Cone, {x, decorY + 0.05F, 0.48F}, {0.2F, 0.25F, 0.02F},
                         ballColors[static_cast<std::size_t>(i) % ballColors.size()], {180.0F, 0, 0});
        }
        break;
    default: // a shelf of flasks
        Props::box(scene, r, "Shelf", {0, decorY - 0.1F, 0.42F}, {2.8F, 0.05F, 0.2F}, look.stand);
        // Five flasks stand from -1.0 to 1.0 and take colours 2 to 6. A sixth would read past the
        // end of ballColors, since this index does not wrap as the flags' does.
        for (int i = 0; i < 5; ++i) {
            Props::shape(scene, r, "Flask", Shape::Cylinder,
                         {-1.0F + 0.5F * static_cast<float>(i), decorY + 0.02F, 0.42F}, {0.1F, 0.1F, 0.1F},
                         ballColors[static_cast<std::size_t>(i + 2)]);
        }
        break;
    }
}

void buildBackground(Scene& scene, Transform& set, int index, SortItManager& manager) {
    const BackgroundLook& look = looks[static_cast<std::size_t>(index)];
    GameObject& background = Props::group(scene, &set, look.name);
    buildRoom(scene, background.transform(), look, index);
    GameObject& holderObject = Props::group(scene, &background.transform(), "TubeHolder");
    auto& holder = holderObject.addComponent<SortItTubesLevel>();
    for (const auto& rows : layoutRows) {
        // All layouts of a room are built up front, 31 tubes in each, so a change to buildTube is
        // paid for that many times per background.
        holder.tubeLayouts.emplace_back(buildLayout(scene, holderObject.transform(), rows, look));
    }
    manager.playgroundType.emplace_back(background);
    manager.tubeHolders.emplace_back(holder);
}

} // namespace

SortItBuilder::Result SortItBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = scene.createObject("SortItSet");
    // The manager has to exist before the loop, because each buildBackground call adds to its
    // lists.
    auto& manager = scene.createObject("SortItManager").addComponent<SortItManager>();
    for (int i = 0; i < backgroundCount; ++i) {
        buildBackground(scene, set.transform(), i, manager);
    }
    manager.sortItBall = ballTemplate();
    auto& interface = engine::Ui::createPanel(interfaceRoot, "SortItInterface");
    return {set, interface.gameObject()};
}

} // namespace game
