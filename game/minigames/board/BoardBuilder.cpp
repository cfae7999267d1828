/*
 * Assembles the board-cleaning set and its interface from simple shapes and colour tables, and
 * wires them to the components that run the round. build() makes the set and the manager first,
 * then passes both to helpers that hang parts on the set and record references in the manager.
 * Boards and foam bubbles are stored as templates, to be created later. The washer is built before
 * the sponge picture, whose controller takes the washer and its steam. Boards, their parents and
 * the tools share one index, the row in looks().
 */
#include "game/minigames/board/BoardBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/kit/SceneryDice.h"
#include "game/kit/TrayFlashMat.h"
#include "game/minigames/board/BoardLayers.h"
#include "game/minigames/board/BoardManager.h"
#include "game/minigames/board/CleanFoamBubble.h"
#include "game/minigames/board/PaintChannelCounter.h"
#include "game/minigames/board/SpongeController.h"
#include "game/minigames/board/SpongeHitNearby.h"

#include <array>
#include <cmath>
#include <string>

namespace game {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the set. The board faces the camera along +x, 1.2 wide (z) and 0.8 tall (y).
constexpr Vector3 setOrigin{0.0F, 200.0F, 0.0F};
// Turned so the camera looks along -x: the sun lights the faces turned to it.
constexpr Vector3 setEuler{0.0F, 180.0F, 0.0F};
// The set is modelled a third of its size; the foam keeps its own (world) sizes.
constexpr float setScale = 3.0F;
// In set units, so build() has to pass it through the set's transform to get a world position.
constexpr Vector3 cameraOffset{-2.35F, -0.06F, 0.0F};
constexpr Vector3 cameraEuler{0.0F, 90.0F, 0.0F};
constexpr float boardParentScale = 0.01F; // the board template is the 10 x 10 plane
// 384 x 256 has the same 3:2 shape as the 1.2 x 0.8 board, 320 pixels per set unit both ways, so a
// round dab in the texture stays round on the board. Change both sizes together.
constexpr int textureWidth = 384;
constexpr int textureHeight = 256;
// Together with setScale this makes one washer unit 0.2 * 3 = 0.6 world units.
constexpr float washerScale = 0.2F;
constexpr float brushRadius = 0.36F; // world units
constexpr float brushHardness = 0.6F;
// The zero alpha is what matters: it lets the clean surface show, and the progress counter
// measures inverse alpha.
constexpr Color32 brushColor{128, 128, 128, 0}; // wipes the dirt layer to nothing
// In world units this is 0.7 * 0.6 = 0.42, a little wider than the 0.36 of the paint brush.
constexpr float rinseRadius = 0.7F;             // washer units
// Screen distance from the finger to the point being worked, so the finger does not cover it: a
// finger at y 500 works at y 670. BoardBot subtracts the same offset to land on its targets.
constexpr Vector3 spongeOffset{0.0F, 170.0F, 0.0F};
constexpr Vector3 spongeTilt{0.0F, 0.0F, -12.0F};
// Both the length of the clip and the time of its final event, so the bubble is removed just as
// the shrinking ends.
constexpr float bubbleClipSeconds = 0.25F;

// One row per board. Dust and scribble need full alpha, since whatever they lack in alpha would
// count as cleaned before the first stroke.
struct BoardLook {
    const char* name;
    Color clean;      // what the sponge uncovers
    Color32 dust;     // the dirty surface
    Color32 scribble; // writing left on it
    Color tool;       // the scrubbing pad
    Color toolTrim;
};

// The table lives in a function-local static, so references to its rows stay valid for templates
// that run long after build() has returned.
const std::array<BoardLook, BoardBuilder::boardCount>& looks() {
    static const std::array<BoardLook, BoardBuilder::boardCount> boards{{
        {"Chalkboard",
         Color::hex(0x2E684E),
         {120, 150, 128, 255},
         {236, 240, 230, 255},
         Color::hex(0xF5C542),
         Color::hex(0x3FA65B)},
        {"Blackboard",
         Color::hex(0x282C34),
         {118, 120, 126, 255},
         {250, 228, 150, 255},
         Color::hex(0x4A90D9),
         Color::hex(0xE8EEF5)},
        {"Whiteboard",
         Color::hex(0xF4F6F8),
         {190, 188, 176, 255},
         {60, 110, 200, 255},
         Color::hex(0xE86A5C),
         Color::hex(0x4FB3A9)},
    }};
    return boards;
}

// Colours of one room. The geometry is the same for all the rooms, so a new one needs a row here
// and a larger backgroundCount.
struct Background {
    const char* name;
    Color wall;
    Color trim;
    Color accent;
    Color desk;
};

const std::array<Background, BoardBuilder::backgroundCount>& backgrounds() {
    static const std::array<Background, BoardBuilder::backgroundCount> rooms{{
        {"Classroom", Color::hex(0xF3E6C8), Color::hex(0x9BC7E8), Color::hex(0xE5484D), Color::hex(0xC58B55)},
        {"ArtRoom", Color::hex(0xBFE3F2), Color::hex(0xF2B134), Color::hex(0x8E6CCF), Color::hex(0x7A9CC6)},
        {"Library", Color::hex(0x8C5A3C), Color::hex(0xD9A066), Color::hex(0x3E8ED0), Color::hex(0x5E7A4A)},
    }};
    return rooms;
}

// Fills a disc pixel by pixel around a centre cut down to whole pixels. The loop covers the square
// of the rounded-up radius and the distance test trims it: radius 2.2 scans -3 to 3 but keeps 13
// pixels, five across at the widest.
void dab(engine::Texture& texture, float cx, float cy, float radius, Color32 color) {
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = -r; y <= r; ++y) {
        for (int x = -r; x <= r; ++x) {
            if (static_cast<float>(x * x + y * y) <= radius * radius) {
                texture.setPixel(static_cast<int>(cx) + x, static_cast<int>(cy) + y, color);
            }
        }
    }
}

// Dust smears and loops of writing over the whole board, so every stroke of the sponge shows.
void drawDirt(engine::Texture& texture, const BoardLook& look, unsigned seed) {
    SceneryDice dice(seed);
    const auto w = static_cast<float>(texture.width());
    const auto h = static_cast<float>(texture.height());
    // Smears go down before the writing so that they do not hide it. Their shade stays within 10
    // to 35 percent of the way from dust to scribble, so the writing still stands out.
    for (int smear = 0; smear < 14; ++smear) {
        const Color32 shade = Color32::lerp(look.dust, look.scribble, dice.next(0.1F, 0.35F));
        dab(texture, dice.next(0, w), dice.next(0, h), dice.next(12.0F, 30.0F), shade);
    }
    for (int line = 0; line < 7; ++line) {
        float x = dice.next(0.05F * w, 0.35F * w);
        // The seven lines are centred from 14 to 86 percent of the height, about 31 pixels apart.
        // Even with the largest jitter (4) and wave (11) the strokes stay inside the 256 pixels.
        const float y = h * (0.14F + 0.12F * static_cast<float>(line)) + dice.next(-4.0F, 4.0F);
        const float end = dice.next(0.6F * w, 0.95F * w);
        const float wave = dice.next(5.0F, 11.0F);
        // Each step moves 1.5 pixels across and at most about 2.4 up or down (11 * 0.22), less
        // than a dab's width, so the dabs join into an unbroken line. A full wave takes about 29
        // steps, or 43 pixels.
        for (float t = 0; x < end; t += 1.0F, x += 1.5F) {
            dab(texture, x, y + wave * std::sin(t * 0.22F), 2.2F, look.scribble);
        }
    }
}

// The dirt layer asks for transparency so that wiped pixels reveal the surface behind it; the
// surface itself is opaque.
std::shared_ptr<engine::Material> unlitMaterial(const char* name, Color color, bool transparent) {
    auto material = engine::Material::create(name, color);
    material->unlit = true; // the board and its dirt show in their own colours
    material->transparent = transparent;
    return material;
}

// The board: its clean surface, and over it a layer of dirt that the sponge paints away (to
// transparent), which the counter measures.
engine::Template boardTemplate(std::size_t index) {
    // Captures the index by value and looks the row up when the template runs, so nothing here
    // refers to a local of the builder.
    return [index](Scene& scene) -> GameObject& {
        const BoardLook& look = looks()[index];
        GameObject& board = scene.createObject(std::string("Board") + look.name);
        board.setLayer(BoardLayers::board);
        board.addComponent<engine::MeshRenderer>(engine::Meshes::plane(),
                                                 unlitMaterial("Dirt", Color::white(), true));
        auto& paint = board.addComponent<engine::PaintableTexture>(textureWidth, textureHeight, look.dust);
        // The seed depends on the index alone (3, 4 or 5), so the boards do not share one pattern.
        drawDirt(*paint.texture(), look, static_cast<unsigned>(index) + 3U);
        // One unit thick and centred at -0.5, so its top face lies at y 0, level with the dirt
        // plane: a ray from the front hits exactly where the dirt is drawn.
        SceneKit::boxCollider(board, {0.0F, -0.5F, 0.0F}, {10.0F, 1.0F, 10.0F}, false);
        GameObject& surface = scene.createObject("Surface", &board.transform());
        // Set slightly behind the dirt, as two planes at the same depth would flicker through each
        // other.
        surface.transform().setLocalPosition({0.0F, -0.2F, 0.0F});
        surface.addComponent<engine::MeshRenderer>(engine::Meshes::plane(),
                                                   unlitMaterial(look.name, look.clean, false));
        return board;
    };
}

// The "disappear" clip: a little swell, then gone; its end removes the bubble.
std::shared_ptr<const engine::AnimatorController> bubbleController() {
    engine::AnimationClip clip("disappear", bubbleClipSeconds);
    // The track addresses the child by name, so it must match the "Ball" made in bubbleTemplate().
    // Scaling the child instead of the root leaves the bubble's own size and its collider alone
    // while it pops.
    clip.addLocalScale("Ball", {{0.0F, Vector3::one()},
                                {0.08F, Vector3::one() * 1.2F},
                                {bubbleClipSeconds, Vector3::one() * 0.01F}});
    clip.addEvent(bubbleClipSeconds, "destroyObject");
    auto controller = std::make_shared<engine::AnimatorController>("FoamBubble");
    controller->addState("Idle");
    controller->addState("Disappear", std::move(clip));
    // Leaving from any state means the trigger works whatever state the bubble is in.
    controller->addAnyStateTransition("Disappear").whenTrigger("disappear");
    return controller;
}

engine::Template bubbleTemplate() {
    // One controller for every bubble: hundreds are made in a frame when the foam covers the board.
    return [controller = bubbleController()](Scene& scene) -> GameObject& {
        GameObject& bubble = scene.createObject("FoamBubble");
        bubble.setLayer(BoardLayers::bubbles);
        Props::shape(scene, &bubble.transform(), "Ball", Shape::Sphere, {}, Vector3::one(),
                     Color::hex(0xF4FBFF));
        // The collider sits on the root, not on the animated ball. It is a trigger, so bubbles
        // report contact without pushing the washer or one another.
        auto& volume = bubble.addComponent<engine::SphereCollider>();
        volume.setRadius(0.5F);
        volume.setTrigger(true);
        auto& foam = bubble.addComponent<CleanFoamBubble>();
        foam.animator = bubble.addComponent<engine::Animator>(controller);
        return bubble;
    };
}

// Builds one whole room and adds it to the manager's list. All the rooms stand in the same place
// and none is hidden here, so choosing the one to show is left to the users of playgroundType,
// whose order is that of backgrounds().
void buildBackground(Scene& scene, Transform& set, const Background& room, BoardManager& manager) {
    GameObject& root = Props::group(scene, &set, room.name);
    Transform* r = &root.transform();
    Props::box(scene, r, "Wall", {0.75F, 0.0F, 0.0F}, {0.05F, 5.0F, 5.0F}, room.wall);
    Props::box(scene, r, "Desk", {-0.25F, -0.62F, 0.0F}, {0.9F, 0.06F, 2.6F}, room.trim);
    Props::box(scene, r, "DeskFront", {-1.25F, -0.87F, 0.0F}, {0.04F, 1.26F, 3.0F}, room.desk);
    Props::box(scene, r, "DeskEdge", {-1.26F, -0.255F, 0.0F}, {0.05F, 0.035F, 3.0F}, room.trim);
    Props::box(scene, r, "Shelf", {0.62F, -0.56F, 0.0F}, {0.2F, 0.03F, 2.4F}, room.trim);
    // The camera looks along +x in the set, so a smaller x is nearer to it. The wall's face is at
    // 0.725, the poster's at 0.71 and the picture's at 0.695, which keeps each in front of the
    // last.
    for (const float z : {-0.85F, 0.85F}) {
        Props::box(scene, r, "Poster", {0.72F, 0.62F, z}, {0.02F, 0.36F, 0.3F}, room.trim);
        Props::box(scene, r, "PosterPicture", {0.705F, 0.64F, z}, {0.02F, 0.22F, 0.2F}, room.accent);
    }
    // Turning the cylinder 90 degrees about z lays its axis along x, so the round face looks at
    // the camera. The wider rim sits 0.01 further back and shows as a ring.
    Props::shape(scene, r, "Clock", Shape::Cylinder, {0.72F, 0.66F, 0.0F}, {0.22F, 0.02F, 0.22F},
                 Color::hex(0xF7F4EE), {0.0F, 0.0F, 90.0F});
    Props::shape(scene, r, "ClockRim", Shape::Cylinder, {0.73F, 0.66F, 0.0F}, {0.26F, 0.015F, 0.26F},
                 room.accent, {0.0F, 0.0F, 90.0F});
    for (int book = 0; book < 14; ++book) {
        const float z = -1.0F + 0.155F * static_cast<float>(book);
        const Color cover =
            book % 3 == 0 ? room.accent : (book % 3 == 1 ? Color::hex(0x5C4A3D) : Color::hex(0xF7F4EE));
        // Heights alternate between 0.14 and 0.17. The shelf's top is at -0.56 + 0.015 = -0.545,
        // and adding half the height to that stands every book on it.
        const float tall = 0.14F + 0.03F * static_cast<float>(book % 2);
        Props::box(scene, r, "Book", {0.62F, -0.545F + tall * 0.5F, z}, {0.14F, tall, 0.07F}, cover);
    }
    manager.playgroundType.emplace_back(root);
}

void buildTray(Scene& scene, Transform& set, BoardManager& manager) {
    // The tray is 0.14 larger than the board both ways, which leaves a border of 0.07 all round.
    // Its front face is at x 0.01, just behind the board's plane.
    GameObject& tray = Props::shape(scene, &set, "Tray", Shape::RoundedBox, {0.04F, 0.0F, 0.0F},
                                    {0.06F, 0.94F, 1.34F}, Color::hex(0xB07A4A));
    tray.setLayer(BoardLayers::tray);
    auto& flash = tray.addComponent<TrayFlashMat>();
    flash.mat = tray.getComponent<engine::MeshRenderer>()->materials().front();
    // The same colour as the 0xB07A4A given to the shape above. TrayFlashMat writes it when it
    // wakes and after each flash, so changing one without the other would shift the tray's colour
    // at the start.
    flash.initialColor = {176, 122, 74, 255};
    flash.finalColor = {255, 236, 150, 255};
    manager.trayFlash = flash;
    Props::box(scene, &set, "ChalkLedge", {-0.03F, -0.46F, 0.0F}, {0.09F, 0.03F, 1.3F}, Color::hex(0x9A6A40));
    Props::shape(scene, &set, "Chalk", Shape::Cylinder, {-0.04F, -0.43F, 0.35F}, {0.025F, 0.06F, 0.025F},
                 Color::hex(0xF7F4EE), {90.0F, 0.0F, 0.0F});
    // The washer follows the finger off the board too.
    GameObject& catcher = Props::group(scene, &set, "TrayCatch", {0.03F, 0.0F, 0.0F});
    catcher.setLayer(BoardLayers::tray);
    // A thin 3 x 3 wall whose front is at x 0.02, behind the board's plane, so a ray from the
    // camera reaches the board first and this wall where it passes beside it.
    SceneKit::staticBox(catcher, {}, {0.02F, 3.0F, 3.0F});
}

// Makes the scrubbing tool that goes with one board. The holder's turn points local +z at the
// board, so parts with negative z are on the camera's side, and cylinders are tipped 90 degrees
// about x to face along z.
GameObject& buildTool(Scene& scene, Transform& cleaner, const BoardLook& look, std::size_t index) {
    GameObject& tool = Props::group(scene, &cleaner, (std::string("Tool") + look.name).c_str());
    Transform* t = &tool.transform();
    switch (index) {
    case 0:
        Props::shape(scene, t, "Pad", Shape::Cylinder, {0, 0, -0.1F}, {1.2F, 0.12F, 1.2F}, look.tool,
                     {90.0F, 0, 0});
        Props::shape(scene, t, "Scrub", Shape::Cylinder, {0, 0, 0.05F}, {1.25F, 0.06F, 1.25F}, look.toolTrim,
                     {90.0F, 0, 0});
        break;
    case 1:
        for (int petal = 0; petal < 6; ++petal) {
            // 1.0472 radians is 60 degrees, so six petals close the circle evenly.
            const float a = static_cast<float>(petal) * 1.0472F;
            Props::shape(scene, t, "Bristles", Shape::Sphere,
                         {0.4F * std::cos(a), 0.4F * std::sin(a), -0.05F}, {0.5F, 0.5F, 0.2F}, look.tool);
        }
        Props::shape(scene, t, "Hub", Shape::Cylinder, {0, 0, -0.12F}, {0.55F, 0.1F, 0.55F}, look.toolTrim,
                     {90.0F, 0, 0});
        break;
    // Takes index 2 and anything above it, so a further board would get this square pad until it
    // has a case of its own.
    default:
        Props::shape(scene, t, "Pad", Shape::RoundedBox, {0, 0, -0.05F}, {1.1F, 1.1F, 0.18F}, look.tool);
        Props::shape(scene, t, "Fibre", Shape::RoundedBox, {0, 0, 0.06F}, {1.15F, 1.15F, 0.06F},
                     look.toolTrim);
        break;
    }
    return tool;
}

// Adds the three things the washer can carry: foam, dirt flecks and the rinsing water. All are
// left active and handed to the manager, which needs the references to switch between them.
void buildPhaseParts(Scene& scene, Transform& washer, BoardManager& manager) {
    GameObject& bubbles = Props::group(scene, &washer, "FoamOnTool");
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.0472F + 0.3F;
        Props::shape(scene, &bubbles.transform(), "Puff", Shape::Sphere,
                     {0.62F * std::cos(a), 0.62F * std::sin(a), -0.15F},
                     Vector3::one() * (0.28F + 0.06F * static_cast<float>(i % 2)), Color::hex(0xF4FBFF));
    }
    manager.bubbleObject = bubbles;
    GameObject& dirt = Props::group(scene, &washer, "DirtOnTool");
    for (const float a : {0.9F, 2.6F, 4.4F}) {
        Props::shape(scene, &dirt.transform(), "Fleck", Shape::Sphere,
                     {0.5F * std::cos(a), 0.5F * std::sin(a), -0.2F}, Vector3::one() * 0.16F,
                     Color::hex(0x8A8174));
    }
    manager.dirtObject = dirt;
    GameObject& rinse = Props::group(scene, &washer, "Rinse");
    rinse.setTag("Clean");
    // Foam bubbles are built with a trigger collider but no body, so the moving rinse brings the
    // body to the contact. It is kinematic because the washer's transform moves it, not forces.
    SceneKit::kinematicBody(rinse, 1.0F);
    auto& reach = rinse.addComponent<engine::SphereCollider>();
    reach.setRadius(rinseRadius);
    Props::shape(scene, &rinse.transform(), "Water", Shape::Cylinder, {0, 0, -0.25F}, {1.5F, 0.04F, 1.5F},
                 Color::hex(0x6EC6FF, 0.55F), {90.0F, 0, 0});
    for (const float a : {0.4F, 1.9F, 3.3F, 4.9F}) {
        Props::shape(scene, &rinse.transform(), "Drop", Shape::Sphere,
                     {0.8F * std::cos(a), 0.8F * std::sin(a), -0.3F}, Vector3::one() * 0.14F,
                     Color::hex(0x3E8ED0));
    }
    manager.cleanObject = rinse;
}

engine::Ref<engine::ParticleSystem> buildSteam(Scene& scene, Transform& washer) {
    // Turned 180 degrees about y, so the emitter's +z points away from the board and towards the
    // camera.
    GameObject& emitter = Props::group(scene, &washer, "Steam", {0, 0, -0.3F}, {0, 180.0F, 0});
    auto& steam = emitter.addComponent<engine::ParticleSystem>();
    steam.main.playOnAwake = false;
    steam.main.startLifetime = {0.4F, 0.7F};
    steam.main.startSpeed = {0.15F, 0.3F};
    steam.main.startSize = {0.03F, 0.06F};
    // Puffs stay where they were released while the washer moves on, which leaves a trail instead
    // of a cloud glued to the tool.
    steam.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // At 40 puffs a second living at most 0.7 seconds, about 28 exist at once, so the cap is not
    // reached in steady running.
    steam.main.maxParticles = 60;
    steam.emission.rateOverTime = 40.0F;
    steam.shape.angle = 40.0F;
    steam.shape.radius = 0.5F;
    steam.sizeOverLifetime = {0.8F, 2.0F};
    // Fades to white with zero alpha, so the puffs thin out without darkening.
    steam.colorOverLifetime = engine::ColorGradient(Color::white(), Color::hex(0xFFFFFF, 0.0F));
    steam.material = Props::material(Color::white().withAlpha(0.8F));
    return steam;
}

GameObject& buildWasher(Scene& scene, Transform& set, BoardManager& manager,
                        std::vector<engine::Ref<engine::ParticleSystem>>& steam) {
    // The holder carries the turn and the scale, so the washer below it can be placed in plain
    // local units with z as its distance towards the board.
    GameObject& holder = Props::group(scene, &set, "WasherParent", {}, cameraEuler);
    holder.transform().setLocalScale(Vector3::one() * washerScale);
    GameObject& washer =
        Props::group(scene, &holder.transform(), "SteamWasher", {0, 0, SpongeController::washerDepth});
    auto& painter = washer.addComponent<SpongeHitNearby>();
    painter.brush.radius = brushRadius;
    painter.brush.hardness = brushHardness;
    painter.brush.color = brushColor;
    // Holds nothing but the tools, so turning it spins them while the foam, water and steam, which
    // hang from the washer, keep their places.
    GameObject& cleaner = Props::group(scene, &washer.transform(), "CleanerRot");
    manager.cleanerRot = cleaner;
    for (std::size_t i = 0; i < BoardBuilder::boardCount; ++i) {
        manager.tools.emplace_back(buildTool(scene, cleaner.transform(), looks()[i], i));
    }
    buildPhaseParts(scene, washer.transform(), manager);
    steam.push_back(buildSteam(scene, washer.transform()));
    return washer;
}

// Prepares what the manager needs to create a board and cover it with foam. No board is made here:
// parents and templates are added in the same pass, so equal indices belong together.
void buildBoards(Scene& scene, Transform& set, BoardManager& manager) {
    for (std::size_t i = 0; i < BoardBuilder::boardCount; ++i) {
        GameObject& parent =
            Props::group(scene, &set, (std::string("BoardParent") + looks()[i].name).c_str());
        parent.transform().setLocalScale(Vector3::one() * boardParentScale);
        manager.boardParent.emplace_back(parent);
        manager.boardTemplates.push_back(boardTemplate(i));
    }
    GameObject& points = Props::group(scene, &set, "FoamPoints");
    // Four rows of five give 20 points. The outermost lie 0.1 inside the edges of the 1.2 x 0.8
    // board.
    for (const float y : {-0.3F, -0.1F, 0.1F, 0.3F}) {
        for (const float z : {-0.5F, -0.25F, 0.0F, 0.25F, 0.5F}) {
            manager.hitPointsFulfillFoam.emplace_back(
                Props::group(scene, &points.transform(), "FoamPoint", {0, y, z}));
        }
    }
    GameObject& foam = Props::group(scene, &set, "Foam");
    // Cancels the set's scale (3 * 1/3 = 1), so bubble sizes under this parent are world units.
    foam.transform().setLocalScale(Vector3::one() / setScale);
    manager.foamParent = foam;
    manager.cleaningFoam = bubbleTemplate();
}

// Pictures that follow or report on the finger: taps go through them (the start tap among them).
void letTapsThrough(engine::Transform& root) {
    // Reaches just the graphics that exist at the time of the call, so it has to come after the
    // children are created.
    for (engine::Graphic* graphic : root.gameObject().getComponentsInChildren<engine::Graphic>()) {
        graphic->raycastTarget = false;
    }
}

void buildProgress(Transform& interface, BoardManager& manager) {
    auto& back = engine::Ui::createImage(interface, "ProgressBack",
                                         engine::Ui::at({0.5F, 0.2F}, {0, 0}, {360.0F, 60.0F}),
                                         Color::hex(0x1E2A38, 0.75F), engine::sprites::pill);
    engine::Ui::Placement fill = engine::Ui::at({0.0F, 0.5F}, {30.0F, 0.0F}, {15.0F, 34.0F});
    // With the pivot on its left edge the fill grows to the right as it is widened. A centred
    // pivot would push it out through the left end of the pill too.
    fill.pivot = {0.0F, 0.5F};
    auto& bar = engine::Ui::createImage(back.transform(), "ProgressFill", fill, Color::hex(0x6EE07A),
                                        engine::sprites::pill);
    manager.scale = bar.gameObject().getComponent<engine::RectTransform>();
    auto& text = engine::Ui::createText(interface, "CleanPercent",
                                        engine::Ui::at({0.5F, 0.2F}, {0, 90.0F}, {460.0F, 100.0F}), "0%",
                                        76.0F, Color::white());
    text.bold = true;
    // Untouched dirt has alpha 255 and counts as 0 percent, which agrees with the starting text; a
    // pixel wiped to alpha 0 counts in full.
    auto& counter = text.gameObject().addComponent<PaintChannelCounter>();
    counter.channel = PaintChannelCounter::ChannelType::InverseAlpha;
    counter.format = "{0}%";
    letTapsThrough(back.transform());
    letTapsThrough(text.transform());
}

void buildSponge(Transform& interface, GameObject& washer,
                 std::vector<engine::Ref<engine::ParticleSystem>> steam) {
    auto& sponge =
        engine::Ui::createImage(interface, "Sponge", engine::Ui::at({0.5F, 0.4F}, {0, 0}, {170.0F, 120.0F}),
                                Color::hex(0xF7CF45), engine::sprites::rounded);
    // Anchored to the lowest 30 percent of the sponge, 36 of its 120 units, so it follows if the
    // sponge is resized.
    engine::Ui::createImage(sponge.transform(), "Scourer", engine::Ui::stretch({0.0F, 0.0F}, {1.0F, 0.3F}),
                            Color::hex(0x3FA65B), engine::sprites::rounded);
    for (const Vector2 at :
         {Vector2{-45.0F, 30.0F}, Vector2{10.0F, 40.0F}, Vector2{50.0F, 15.0F}, Vector2{-10.0F, 10.0F}}) {
        engine::Ui::createImage(sponge.transform(), "Pore", engine::Ui::at({0.5F, 0.5F}, at, {18.0F, 14.0F}),
                                Color::hex(0xE0B12E), engine::sprites::circle);
    }
    letTapsThrough(sponge.transform());
    auto& controller = sponge.gameObject().addComponent<SpongeController>();
    controller.steamWasher3d = washer;
    controller.offset = spongeOffset;
    controller.newRotation = engine::Quaternion::euler(spongeTilt);
    // The list was passed by value, so it can be moved on to the controller, which becomes its
    // holder.
    controller.steamParticles = std::move(steam);
}

} // namespace

BoardBuilder::Result BoardBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = scene.createObject("BoardSet");
    // Position, turn and scale are set before anything else, because the camera pose at the end is
    // worked out from this transform.
    set.transform().setPosition(setOrigin);
    set.transform().setEulerAngles(setEuler);
    set.transform().setLocalScale(Vector3::one() * setScale);
    // The manager gets an object of its own outside the set, so hiding the set does not disable
    // it. It has to exist before the helpers run, since they fill its lists.
    auto& manager = scene.createObject("BoardManager").addComponent<BoardManager>();
    Transform& s = set.transform();
    for (const Background& room : backgrounds()) {
        buildBackground(scene, s, room, manager);
    }
    buildTray(scene, s, manager);
    buildBoards(scene, s, manager);
    std::vector<engine::Ref<engine::ParticleSystem>> steam;
    GameObject& washer = buildWasher(scene, s, manager, steam);

    auto& interface = engine::Ui::createPanel(interfaceRoot, "BoardInterface");
    buildProgress(interface.transform(), manager);
    buildSponge(interface.transform(), washer, std::move(steam));

    Result result;
    result.set = set;
    result.interface = interface.gameObject();
    // The offset is scaled by 3, turned 180 degrees and moved by the origin: (-2.35, -0.06, 0)
    // becomes (7.05, 199.82, 0).
    result.cameraPosition = s.transformPoint(cameraOffset);
    // The set's 180 degrees and the camera's own 90 add up to 270 about y, which looks along -x,
    // back at the board from x 7.05.
    result.cameraEuler = (s.rotation() * engine::Quaternion::euler(cameraEuler)).eulerAngles();
    return result;
}

} // namespace game
