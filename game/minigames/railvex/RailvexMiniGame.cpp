/*
 * Builds the train run's set and fills in the entry that describes it to the rest of the game. The
 * build result feeds the other steps: the camera wiring, the console's companion link and the view
 * all read objects from it, so the set has to come first. Hearts and bot are not made during the
 * build; the entry carries functions that make them when called.
 */
#include "game/minigames/railvex/RailvexMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/Menus.h"
#include "game/kit/HeartsWidget.h"
#include "game/kit/ShownWithSet.h"
#include "game/minigames/railvex/RailvexBot.h"
#include "game/minigames/railvex/RailvexBuilder.h"
#include "game/minigames/railvex/RailvexManager.h"

namespace game {

namespace {

// Designer values of the view.
constexpr float fieldOfView = 55.0F;
constexpr float shadowDistance = 60.0F;
constexpr engine::Vector3 lookAhead{-14.0F, -1.0F, 2.5F}; // from the train's start
constexpr int hearts = 3;

// Puts the camera at the marker and turns it towards a point offset from the train's start: a
// train at the origin gives the look point (-14, -1, 2.5). Positions are read once, so both
// objects must already stand in place.
CameraView view(const RailvexBuilder::Result& set) {
    const engine::Vector3 trainStart = set.train->transform().position();
    const engine::Vector3 eye = set.cameraMarker->transform().position();
    const engine::Vector3 rotation =
        engine::Quaternion::lookRotation(trainStart + lookAhead - eye).eulerAngles();
    return {eye, rotation, eye, fieldOfView, fieldOfView, shadowDistance};
}

// The camera's follow rule and the run's tall-screen layout pieces.
void wireCamera(const RailvexBuilder::Result& set) {
    CameraChangeView& camera = CameraChangeView::Instance();
    camera.train = set.train;
    camera.camX = set.cameraMarker;
    camera.console = set.console;
    camera.handTutorial = set.handTutorial;
    camera.handTutorialX = set.handTutorialX;
}

// Runs when the entry's playingWidgets is called. The manager receives the hearts and their
// animators, while Menus receives the widget that holds them.
void buildHearts(engine::Transform& part) {
    const HeartsWidget widget = HeartsWidget::build(part, "TrainHearts", hearts);
    RailvexManager& manager = RailvexManager::Instance();
    manager.livesObj = widget.hearts;
    manager.livesAnimator = widget.animators;
    Menus::Instance().trainHeartsObj = widget.widget;
}

} // namespace

MiniGameEntry RailvexMiniGame::build(const MiniGameStage& stage) {
    const RailvexBuilder::Result set = RailvexBuilder::build(stage.scene, stage.camera, stage.interfaceRoot);
    wireCamera(set);
    // The lever console rides on the camera; it comes and goes with the train run's set.
    set.set->addComponent<ShownWithSet>().companions.push_back(set.console);
    MiniGameEntry entry;
    entry.id = Railvex;
    entry.title = "Train Run";
    entry.hint = "Slide up to go, stop at the station";
    entry.secondChance = true;
    entry.secondChanceDelay = 2.0F;
    entry.manager = RailvexManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    entry.view = view(set);
    entry.follow = CameraFollow::Train;
    entry.playingWidgets = buildHearts;
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<RailvexBot>(scene); };
    return entry;
}

} // namespace game
