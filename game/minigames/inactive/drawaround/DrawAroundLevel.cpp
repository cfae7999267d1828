/*
 * Runs one drawing stroke by stroke. The manager calls prepareDrawing, which lays fresh paper and
 * starts stroke 0; startStroke then hands the pencil its next target and colour. From there
 * fixedUpdate reads the manager's painting state, moves the follower, feeds the brush and steps on
 * to the next stroke, until startStroke finds none left and reports the win. The index
 * currentSpline selects follower, brush and colour together.
 */
#include "game/minigames/inactive/drawaround/DrawAroundLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/paint/ConnectablePointsHit.h"
#include "engine/spline/SplineFollower.h"
#include "game/minigames/inactive/drawaround/DrawAroundManager.h"
#include "game/minigames/inactive/drawaround/DrawAroundPaint.h"
#include "game/minigames/inactive/drawaround/DrawingInstance.h"

namespace game {

// Takes every follower back to the start of its path at rest, so a drawing left half finished
// begins anew.
void DrawAroundLevel::resetControllers() {
    engine::Log::line("reset Controllers");
    for (const auto& controller : splineControllers) {
        if (controller) {
            controller->setSpeed(0.0F);
            controller->setRelativePosition(0.0F);
        }
    }
    hideBrushes();
    currentSpline = 0;
}

void DrawAroundLevel::hideBrushes() {
    for (const auto& brush : paintObject) {
        if (brush) {
            brush->endStroke(*brush);
            brush->gameObject().setActive(false);
        }
    }
}

void DrawAroundLevel::prepareDrawing() {
    engine::Log::line("prepare mini game");
    DrawAroundManager& manager = DrawAroundManager::Instance();
    manager.numberOfPaintings = strokeCount();
    // Old papers go first, whichever drawing they came from, so only one lies on the desk.
    for (DrawingInstance* paper : scene().findObjectsOfType<DrawingInstance>(true)) {
        scene().destroy(paper->gameObject());
    }
    if (drawingTemplate) {
        engine::Transform* parent =
            manager.drawAroundParent ? &manager.drawAroundParent->transform() : nullptr;
        engine::GameObject& paper = scene().instantiate(drawingTemplate, parent, false);
        paper.transform().setLocalScale(engine::Vector3::one());
        paper.transform().setLocalPosition(engine::Vector3::zero());
    }
    pencilColor.clear();
    for (const auto& brush : paintObject) {
        // A missing brush still adds a default colour, which keeps this list in step with the
        // stroke indices.
        pencilColor.push_back(brush ? brush->brush.color : engine::Color32{});
    }
    currentSpline = 0;
    startStroke();
}

void DrawAroundLevel::enablePaintsFor(int stroke) {
    for (DrawAroundPaint* paint : scene().findObjectsOfType<DrawAroundPaint>(true)) {
        // Destruction is deferred, so the paper just replaced can still turn up in this search;
        // its paints are passed over.
        if (!paint->gameObject().destroyPending()) {
            paint->enableFor(stroke);
        }
    }
}

void DrawAroundLevel::startStroke() {
    DrawAroundManager& manager = DrawAroundManager::Instance();
    if (currentSpline >= strokeCount()) {
        manager.completed();
        // Rewound so that the index is valid again once the drawing is over.
        currentSpline = 0;
        return;
    }
    engine::SplineFollower& controller = *splineControllers[static_cast<std::size_t>(currentSpline)];
    controller.setRelativePosition(0.0F);
    hideBrushes();
    enablePaintsFor(currentSpline);
    manager.strokeStarted(controller.gameObject(), pencilColor[static_cast<std::size_t>(currentSpline)],
                          currentSpline == 0);
}

// Called on each physics step. While shown, it adds the brush's present position to the running
// line, so the stroke grows as the follower moves.
void DrawAroundLevel::showBrush(bool shown) {
    engine::ConnectablePointsHit* brush = paintObject[static_cast<std::size_t>(currentSpline)].get();
    if (brush == nullptr) {
        return;
    }
    brush->gameObject().setActive(shown);
    if (!shown) {
        // The next press goes on from here without a line joining it to where the pencil lifted.
        brush->endStroke(*brush);
        return;
    }
    const engine::Transform& at = brush->transform();
    brush->submitPoint({false, 0, 1.0F, at.position(), at.rotation()}, *brush);
}

void DrawAroundLevel::fixedUpdate() {
    const DrawAroundManager& manager = DrawAroundManager::Instance();
    // Every drawing's component gets this call, but only the one the manager has chosen may move.
    if (manager.currentDrawing() != this || currentSpline >= strokeCount()) {
        return;
    }
    engine::SplineFollower* controller = splineControllers[static_cast<std::size_t>(currentSpline)].get();
    if (controller == nullptr) {
        return;
    }
    // Needs both the accepted press and the lowered pencil. Lifting the finger sets the speed to
    // zero but keeps the position, so the next press continues the stroke.
    const bool drawing = manager.painting && manager.pencilPanting;
    controller->setSpeed(drawing ? strokeSpeed : 0.0F);
    showBrush(drawing);
    // Only a running stroke ends: after the win the first stroke's follower still stands at its end.
    if (drawing && controller->relativePosition() >= 1.0F) {
        controller->setSpeed(0.0F);
        // Has to come before the index moves on, because showBrush acts on the brush of
        // currentSpline.
        showBrush(false);
        ++currentSpline;
        startStroke();
    }
}

} // namespace game
