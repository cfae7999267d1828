/*
 * Assembles the mini-game's entry for the game's list. The builder creates the set first, then the
 * camera is connected to its train and marker, and the entry collects the manager, the objects,
 * the opening view and a factory for the bot. The view is computed from where train and marker
 * stand at that moment, so it has to be taken before the train moves.
 */
#include "game/minigames/trainrush/TrainRushMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/flow/CameraChangeView.h"
#include "game/minigames/trainrush/TrainRushBot.h"
#include "game/minigames/trainrush/TrainRushBuilder.h"
#include "game/minigames/trainrush/TrainRushManager.h"

namespace game {

namespace {

// Designer values of the view.
constexpr float fieldOfView = 62.0F;
constexpr float shadowDistance = 90.0F;
constexpr engine::Vector3 lookAhead{0.0F, 0.0F, -14.0F}; // from the train's start

// Places the eye at the marker and turns it towards a point ahead of the train. The train travels
// towards negative z, so with a start at the origin the camera aims at (0, 0, -14).
CameraView view(const TrainRushBuilder::Result& set) {
    const engine::Vector3 trainStart = set.train->transform().position();
    const engine::Vector3 eye = set.cameraMarker->transform().position();
    const engine::Vector3 rotation =
        engine::Quaternion::lookRotation(trainStart + lookAhead - eye).eulerAngles();
    return {eye, rotation, eye, fieldOfView, fieldOfView, shadowDistance};
}

void wireCamera(const TrainRushBuilder::Result& set) {
    CameraChangeView& camera = CameraChangeView::Instance();
    camera.trainRush = set.train;
    camera.camRushX = set.cameraMarker;
    const engine::Ref<TrainRushManager> manager(TrainRushManager::Instance());
    // The callback holds its own copy of the reference and tests it on each call, so it answers
    // false rather than reaching for a manager that is gone.
    camera.trainRushCrashed = [manager] { return manager && manager->crashed; };
}

} // namespace

MiniGameEntry TrainRushMiniGame::build(const MiniGameStage& stage) {
    // Must come first, because wireCamera and view both read the train and the marker from this
    // result.
    const TrainRushBuilder::Result set = TrainRushBuilder::build(stage.scene, stage.interfaceRoot);
    wireCamera(set);
    MiniGameEntry entry;
    entry.id = TrainRush;
    entry.title = "Train Rush";
    entry.hint = "Swipe left or right to dodge";
    entry.secondChance = true;
    entry.winScreenDelay = 1.5F;
    entry.secondChanceDelay = 1.5F;
    entry.manager = TrainRushManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    entry.view = view(set);
    entry.follow = CameraFollow::Rush;
    // Builds a bot only when the function is called, for the scene passed in then.
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<TrainRushBot>(scene); };
    return entry;
}

} // namespace game
