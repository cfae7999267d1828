/*
 * Assembles the draw-around set in code: the desks, a rig of followers and brushes for each
 * drawing, the pencil and an interface panel. A stroke's points feed both the spline its follower
 * runs along and the dotted guide on the paper. The rigs are made at once, while the paper is only
 * a template that DrawAroundLevel instantiates when its drawing is prepared. Stroke order ties the
 * parts together: index n stands for the same stroke among the followers, the brushes, the guides
 * and the ink surfaces.
 */
#include "game/minigames/inactive/drawaround/DrawAroundBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/paint/ConnectablePointsHit.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/spline/ArcLengthCurve.h"
#include "engine/spline/CatmullRomCurve.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/kit/Props.h"
#include "game/minigames/inactive/drawaround/DrawAroundLevel.h"
#include "game/minigames/inactive/drawaround/DrawAroundManager.h"
#include "game/minigames/inactive/drawaround/DrawAroundPaint.h"
#include "game/minigames/inactive/drawaround/DrawingInstance.h"

#include <array>
#include <cmath>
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

// Designer values of the paper, the strokes and the pencil.
constexpr float paperWidth = 4.2F;
constexpr float paperDepth = 5.6F;
// Keep the texture in the paper's proportions: 4.2 / 240 and 5.6 / 320 both give 0.0175 units per
// texel, so a round brush stays round. The 0.09 brush radius covers about five texels.
constexpr int textureWidth = 240;
constexpr int textureHeight = 320;
constexpr float paintHeight = 0.012F; // each stroke's surface a hair above the last
constexpr float guideHeight = 0.008F;
constexpr float guideSpacing = 0.16F;
constexpr float brushRadius = 0.09F;
constexpr float pencilScale = 3.0F;
// Must stay under half the length of a side between two inner corners, or the added points would
// pass each other. The shortest such side is the 0.7 top of the house's door.
constexpr float cornerCut = 0.05F;
constexpr float twoPi = 6.2831853F;

struct Stroke {
    std::vector<Vector3> points;
    Color color;
};

struct Drawing {
    const char* name;
    std::vector<Stroke> strokes;
};

// A polyline through corners, with a point just before and after each inner corner so the curve
// turns sharply there instead of swinging wide.
std::vector<Vector3> corners(const std::vector<engine::Vector2>& at) {
    // For two or more corners the result has 3n - 4 points, so the five corners of the house walls
    // give 11. An empty list gives an empty path.
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < at.size(); ++i) {
        const Vector3 here{at[i].x, 0, at[i].y};
        // The ends have a neighbour on one side only, so they go in as they are; this also keeps i
        // - 1 and i + 1 within the list below.
        if (i == 0 || i + 1 == at.size()) {
            points.push_back(here);
            continue;
        }
        const Vector3 before{at[i - 1].x, 0, at[i - 1].y};
        const Vector3 after{at[i + 1].x, 0, at[i + 1].y};
        // At the corner (1.1, -1.7) between (-1.1, -1.7) and (1.1, 0.2) the three points are
        // (1.05, -1.7), (1.1, -1.7) and (1.1, -1.65).
        points.push_back(here + (before - here).normalized() * cornerCut);
        points.push_back(here);
        points.push_back(here + (after - here).normalized() * cornerCut);
    }
    return points;
}

// An ellipse from the bottom, once around; `wobble` adds that many bumps of the given depth.
std::vector<Vector3> ellipse(engine::Vector2 centre, engine::Vector2 radius, int wobble = 0,
                             float depth = 0.0F) {
    constexpr int samples = 40;
    std::vector<Vector3> points;
    // Runs to samples inclusive, so the 41st point falls on the first and closes the loop.
    for (int i = 0; i <= samples; ++i) {
        // The quarter turn taken off makes i = 0 point to -90 degrees, the lowest z. Each step
        // adds 9 degrees.
        const float angle = twoPi * static_cast<float>(i) / samples - twoPi * 0.25F;
        // With 10 bumps a step moves the sine by 90 degrees, so the samples land on each crest and
        // dip: at depth 0.12 the sun's 1.55 radius swings between about 1.36 and 1.74. More bumps
        // would need more samples.
        const float scale = 1.0F + depth * std::sin(static_cast<float>(wobble) * angle);
        points.push_back({centre.x + radius.x * scale * std::cos(angle), 0,
                          centre.y + radius.y * scale * std::sin(angle)});
    }
    return points;
}

// A sine line of 33 points. A whole number of waves brings both ends back to z; three waves get
// about ten samples each.
std::vector<Vector3> wave(float fromX, float toX, float z, float height, int waves) {
    constexpr int samples = 32;
    std::vector<Vector3> points;
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / samples;
        points.push_back(
            {fromX + (toX - fromX) * t, 0, z + height * std::sin(twoPi * static_cast<float>(waves) * t)});
    }
    return points;
}

// The position in this list is the level number given to buildDrawing, and the strokes are drawn
// in the order listed. Coordinates are measured from the paper's centre, so x has to stay within
// 2.1 and z within 2.8, less the brush radius.
std::vector<Drawing> drawings() {
    return {
        {"House",
         {{corners({{-1.1F, -1.7F}, {1.1F, -1.7F}, {1.1F, 0.2F}, {-1.1F, 0.2F}, {-1.1F, -1.62F}}),
           Color::hex(0xE5484D)},
          {corners({{-1.4F, 0.2F}, {0.0F, 1.6F}, {1.4F, 0.2F}}), Color::hex(0x4C8DF0)},
          {corners({{-0.35F, -1.7F}, {-0.35F, -0.6F}, {0.35F, -0.6F}, {0.35F, -1.7F}}),
           Color::hex(0x51C26F)}}},
        {"Sun",
         {{ellipse({0, 0.3F}, {1.0F, 1.0F}), Color::hex(0xFFA94D)},
          {ellipse({0, 0.3F}, {1.55F, 1.55F}, 10, 0.12F), Color::hex(0xFFC93C)},
          {{{-0.5F, 0, 0.15F}, {-0.3F, 0, -0.1F}, {0, 0, -0.2F}, {0.3F, 0, -0.1F}, {0.5F, 0, 0.15F}},
           Color::hex(0x3D3B4F)}}},
        {"Fish",
         {{ellipse({-0.3F, 0.2F}, {1.2F, 0.75F}), Color::hex(0x4C8DF0)},
          {corners({{0.85F, 0.3F}, {1.6F, 0.9F}, {1.6F, -0.5F}, {0.85F, 0.1F}}), Color::hex(0x9B6CFF)},
          {wave(-1.6F, 1.6F, -1.6F, 0.18F, 3), Color::hex(0x2FB7B0)}}},
    };
}

std::shared_ptr<engine::Material> unlitMaterial(const std::string& name, Color color, bool transparent) {
    auto material = engine::Material::create(name, color);
    material->unlit = true;
    material->transparent = transparent;
    return material;
}

// Lays pale dots along the stroke's path. The curve is walked by distance, not by its own
// parameter, because equal parameter steps would crowd the dots where control points lie close
// together, as they do around the corners.
void buildGuide(Scene& scene, Transform& paper, const Stroke& stroke, int number) {
    GameObject& guide = Props::group(scene, &paper, "Guide");
    auto& paint = guide.addComponent<DrawAroundPaint>();
    // The same index as the stroke's ink surface; DrawAroundLevel hands the current stroke to both
    // kinds of DrawAroundPaint, and the shadow flag marks this one as the guide.
    paint.number = number;
    paint.shadow = true;
    const engine::ArcLengthCurve path{engine::CatmullRomCurve(stroke.points)};
    const Color dot = Color::lerp(stroke.color, Color::white(), 0.55F);
    // The last dot can fall up to one spacing short of the end: a path 1.0 long gets dots from 0
    // to 0.96.
    for (float d = 0.0F; d <= path.length(); d += guideSpacing) {
        const Vector3 at = path.curve().position(path.parameterAt(d));
        Props::shape(scene, &guide.transform(), "Dot", Shape::Cylinder, {at.x, guideHeight, at.z},
                     {0.07F, 0.004F, 0.07F}, dot);
    }
}

void buildPaintPart(Scene& scene, Transform& paper, int number) {
    GameObject& part = scene.createObject("Paint" + std::to_string(number), &paper);
    // Strokes 0, 1 and 2 lie at 0.012, 0.014 and 0.016, so overlapping ink surfaces never share a
    // height and later strokes cover earlier ones.
    part.transform().setLocalPosition({0, paintHeight + 0.002F * static_cast<float>(number), 0});
    // The division by 10 fits a plane mesh that is 10 units wide to the sheet, giving scales of
    // 0.42 and 0.56.
    part.transform().setLocalScale({paperWidth / 10.0F, 1.0F, paperDepth / 10.0F});
    part.addComponent<engine::MeshRenderer>(engine::Meshes::plane(),
                                            unlitMaterial("Ink", Color::white(), true));
    // Starts at zero alpha, which together with the transparent material keeps the surface
    // invisible until a brush paints on it.
    part.addComponent<engine::PaintableTexture>(textureWidth, textureHeight,
                                                engine::Color32{255, 255, 255, 0});
    part.addComponent<DrawAroundPaint>().number = number;
}

// The drawing is captured by value because the template runs long after build() has returned and
// its local list of drawings is gone.
engine::Template paperTemplate(const Drawing& drawing) {
    return [drawing](Scene& scene) -> GameObject& {
        GameObject& paper = scene.createObject(std::string("Paper") + drawing.name);
        paper.addComponent<DrawingInstance>();
        Transform* p = &paper.transform();
        // Centred at -0.01 and 0.02 thick, the sheet has its top at exactly zero, the level from
        // which the guide and ink heights are counted, and its underside on the desk top at -0.02.
        Props::box(scene, p, "Sheet", {0, -0.01F, 0}, {paperWidth, 0.02F, paperDepth}, Color::hex(0xFFFDF7));
        Props::box(scene, p, "Margin", {-paperWidth * 0.5F + 0.35F, 0.001F, 0}, {0.03F, 0.002F, paperDepth},
                   Color::hex(0xFF9A8B));
        for (int n = 0; n < static_cast<int>(drawing.strokes.size()); ++n) {
            buildGuide(scene, *p, drawing.strokes[static_cast<std::size_t>(n)], n);
            buildPaintPart(scene, *p, n);
        }
        return paper;
    };
}

// Makes one level's rig. Its root and the paper's parent both hang under the set, and the paper is
// placed at local zero, so the spline and the guide dots use the same coordinates.
void buildDrawing(Scene& scene, Transform& set, const Drawing& drawing, int level) {
    GameObject& root = Props::group(scene, &set, drawing.name);
    auto& draw = root.addComponent<DrawAroundLevel>();
    draw.level = level;
    draw.drawingTemplate = paperTemplate(drawing);
    for (const Stroke& stroke : drawing.strokes) {
        GameObject& path = Props::group(scene, &root.transform(), "Stroke");
        auto& spline = path.addComponent<engine::Spline>(stroke.points);
        GameObject& controller = Props::group(scene, &root.transform(), "Controller");
        auto& follower = controller.addComponent<engine::SplineFollower>();
        // The follower moves on the physics step because DrawAroundLevel sets its speed and
        // submits brush points from fixedUpdate; another rhythm would space the points unevenly.
        follower.setUpdateMode(engine::SplineFollower::UpdateMode::PhysicsStep);
        follower.setSpline(spline);
        // As a child of the controller the brush travels with the follower, and its own transform
        // gives the point to paint.
        GameObject& brushObject = Props::group(scene, &controller.transform(), "Brush");
        auto& brush = brushObject.addComponent<engine::ConnectablePointsHit>();
        brush.brush.radius = brushRadius;
        brush.brush.color = engine::Color32::fromColor(stroke.color);
        brush.brush.hardness = 0.8F;
        // Stays off until the level shows it for a running stroke.
        brushObject.setActive(false);
        // Both lists grow together, since the level looks up follower and brush with one index.
        draw.splineControllers.emplace_back(follower);
        draw.paintObject.emplace_back(brush);
    }
}

struct DeskLook {
    const char* name;
    Color desk;
    Color floor;
    Color prop;
};

// The order here is the background index kept by the manager, as buildDesk appends each desk to
// playgroundType. A row less than backgroundCount would still compile and leave a desk with a null
// name.
constexpr std::array<DeskLook, DrawAroundBuilder::backgroundCount> desks{{
    {"WoodDesk", Color::hex(0xC98F5A), Color::hex(0x8A5A3C), Color::hex(0xFFC93C)},
    {"CraftMat", Color::hex(0x5CC98B), Color::hex(0x3F8E4A), Color::hex(0xFF7A7A)},
    {"StudioTable", Color::hex(0x9DB7D9), Color::hex(0x5D7FB8), Color::hex(0x9B8CFF)},
}};

// A ruler with its ticks along the far edge, every other one longer.
void buildRuler(Scene& scene, Transform& desk) {
    constexpr Vector3 centre{0.55F, 0.03F, -3.35F};
    constexpr Vector3 size{2.4F, 0.06F, 0.36F};
    constexpr int ticks = 12;
    constexpr float tickStep = 0.2F;
    Props::box(scene, &desk, "Ruler", centre, size, Color::hex(0xFFE9A8));
    const float farEdge = centre.z + size.z * 0.5F;
    for (int tick = 0; tick < ticks; ++tick) {
        const float length = tick % 2 == 0 ? 0.14F : 0.08F;
        // Twelve ticks at 0.2 spread 1.1 to either side of the centre, which leaves 0.1 free at
        // each end of the 2.4 long ruler.
        const float x =
            centre.x + tickStep * (static_cast<float>(tick) - static_cast<float>(ticks - 1) * 0.5F);
        // Half a tick's length back from the edge keeps long and short ticks flush with it. The
        // 0.005 lift rests the 0.01 high tick on the ruler's top.
        Props::box(scene, &desk, "Tick", {x, centre.y + size.y * 0.5F + 0.005F, farEdge - length * 0.5F},
                   {0.02F, 0.01F, length}, Color::hex(0x5B3A29));
    }
}

void buildDesk(Scene& scene, Transform& set, const DeskLook& look, DrawAroundManager& manager) {
    GameObject& desk = Props::group(scene, &set, look.name);
    Transform* d = &desk.transform();
    // Deep enough to fill the view past both ends of the paper.
    Props::box(scene, d, "Top", {0, -0.12F, 2.0F}, {9.0F, 0.2F, 16.0F}, look.desk);
    Props::box(scene, d, "Floor", {0, -4.0F, 0.5F}, {30.0F, 0.1F, 30.0F}, look.floor);
    // An eraser and a ruler lie in the strip the eye sees in front of the paper.
    Props::shape(scene, d, "Eraser", Shape::RoundedBox, {-1.35F, 0.08F, -3.45F}, {0.55F, 0.18F, 0.32F},
                 look.prop, {0, 20.0F, 0});
    buildRuler(scene, *d);
    manager.playgroundType.emplace_back(desk);
}

// The holder follows the stroke across the paper while the body inside it moves only up and down,
// so the two motions never disturb each other. The holder's scale multiplies the body's heights by
// three.
void buildPencil(Scene& scene, Transform& set, DrawAroundManager& manager) {
    GameObject& holder = Props::group(scene, &set, "Pencil");
    holder.transform().setLocalScale(Vector3::one() * pencilScale);
    GameObject& body = Props::group(scene, &holder.transform(), "PencilBody", {0, manager.pencilUpYPos, 0});
    // Leaning towards the camera and the right hand, tip on the paper.
    GameObject& lean = Props::group(scene, &body.transform(), "Lean", {}, {-28.0F, 0, -22.0F});
    Transform* l = &lean.transform();
    // One material is shared by the lead and the body, so a single colour change at the start of a
    // stroke repaints both.
    manager.pencilMaterial = engine::Material::create("PencilLead", Color::hex(0xE5484D));
    Props::shape(scene, l, "Lead", Shape::Cone, {0, 0.02F, 0}, {0.03F, 0.04F, 0.03F}, Color::white(),
                 {180.0F, 0, 0})
        .getComponent<engine::MeshRenderer>()
        ->setSharedMaterial(0, manager.pencilMaterial);
    Props::shape(scene, l, "Wood", Shape::Cone, {0, 0.08F, 0}, {0.08F, 0.08F, 0.08F}, Color::hex(0xF6D7A7),
                 {180.0F, 0, 0});
    Props::shape(scene, l, "Body", Shape::Cylinder, {0, 0.36F, 0}, {0.08F, 0.24F, 0.08F}, Color::white())
        .getComponent<engine::MeshRenderer>()
        ->setSharedMaterial(0, manager.pencilMaterial);
    Props::shape(scene, l, "Band", Shape::Cylinder, {0, 0.62F, 0}, {0.085F, 0.03F, 0.085F},
                 Color::hex(0xC9CED6));
    Props::shape(scene, l, "Eraser", Shape::Cylinder, {0, 0.68F, 0}, {0.08F, 0.04F, 0.08F},
                 Color::hex(0xFF9ABF));
    manager.pencil = holder;
    manager.pencilObject = body;

    // Hangs from the holder, not the body, so the sparks stay at the paper while the pencil rises
    // and dips.
    GameObject& sparks = Props::group(scene, &holder.transform(), "Sparks", {0, 0.02F, 0}, {-90.0F, 0, 0});
    auto& particles = sparks.addComponent<engine::ParticleSystem>();
    // The manager starts and stops the sparks as the pencil touches down and lifts.
    particles.main.playOnAwake = false;
    particles.main.startLifetime = {0.25F, 0.5F};
    particles.main.startSpeed = {0.4F, 0.9F};
    particles.main.startSize = {0.05F, 0.1F};
    // Sparks already in the air stay where they were born instead of being dragged along with the
    // pencil.
    particles.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // At 45 a second and at most half a second of life about 23 sparks exist at once, well below
    // this limit.
    particles.main.maxParticles = 80;
    particles.emission.rateOverTime = 45.0F;
    particles.shape.angle = 50.0F;
    particles.shape.radius = 0.05F;
    particles.sizeOverLifetime = {1.0F, 0.2F};
    // Kept apart from the pencil's material because the manager may recolour the sparks later than
    // the lead.
    manager.pencilParticlesMaterial = engine::Material::create("PencilSparks", Color::hex(0xE5484D));
    particles.material = manager.pencilParticlesMaterial;
    manager.pencilParticles = particles;
}

} // namespace

// The manager has to exist first, since the desks and the pencil register themselves with it. Only
// the set and the panel are returned; the manager is a separate object reached through Instance().
DrawAroundBuilder::Result DrawAroundBuilder::build(Scene& scene, Transform& interfaceRoot) {
    GameObject& set = scene.createObject("DrawAroundSet");
    auto& manager = scene.createObject("DrawAroundManager").addComponent<DrawAroundManager>();
    for (const DeskLook& look : desks) {
        buildDesk(scene, set.transform(), look, manager);
    }
    manager.drawAroundParent = Props::group(scene, &set.transform(), "DrawingParent");
    const std::vector<Drawing> all = drawings();
    for (std::size_t i = 0; i < all.size(); ++i) {
        buildDrawing(scene, set.transform(), all[i], static_cast<int>(i));
    }
    buildPencil(scene, set.transform(), manager);
    auto& interface = engine::Ui::createPanel(interfaceRoot, "DrawAroundInterface");
    return {set, interface.gameObject()};
}

} // namespace game
