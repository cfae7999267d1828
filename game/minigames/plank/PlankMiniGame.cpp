/*
 * Builds the bridge's scene objects and fills the registry entry that ties them to their manager,
 * camera view and bot. The scene comes first because both the follow target and the view are taken
 * from the built train.
 */
#include "game/minigames/plank/PlankMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/flow/CameraChangeView.h"
#include "game/minigames/plank/PlankBot.h"
#include "game/minigames/plank/PlankBuilder.h"
#include "game/minigames/plank/PlankManager.h"

namespace game {

namespace {

// Designer values of the view: above and behind the train, looking along the zigzag.
constexpr float fieldOfView = 50.0F;
constexpr float shadowDistance = 25.0F;
constexpr engine::Vector3 eyeFromTrain{-4.4F, 8.6F, -5.0F};
constexpr engine::Vector3 lookAhead{0.9F, 0.0F, 1.2F};

// Places the eye at a fixed offset from the train's start, so the train reference must be set.
// With the train at the origin the eye is at (-4.4, 8.6, -5) and looks along (5.3, -8.6, 6.2).
CameraView view(const plank::PlankBuilder::Result& set) {
    const engine::Vector3 trainStart = set.train->transform().position();
    const engine::Vector3 eye = trainStart + eyeFromTrain;
    const engine::Vector3 rotation =
        engine::Quaternion::lookRotation(trainStart + lookAhead - eye).eulerAngles();
    return {eye, rotation, eye, fieldOfView, fieldOfView, shadowDistance};
}

} // namespace

MiniGameEntry PlankMiniGame::build(const MiniGameStage& stage) {
    const plank::PlankBuilder::Result set = plank::PlankBuilder::build(stage.scene, stage.interfaceRoot);
    // The offset is taken against the train's start before the first level resets it.
    CameraChangeView::Instance().trainPlank = set.train;
    MiniGameEntry entry;
    entry.id = Plank;
    entry.title = "Plank Bridge";
    entry.hint = "Hold to grow the plank";
    entry.secondChance = true;
    entry.secondChanceDelay = 1.5F;
    entry.manager = plank::PlankManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    entry.view = view(set);
    entry.follow = CameraFollow::Plank;
    entry.makeBot = [](engine::Scene&) { return std::make_unique<plank::PlankBot>(); };
    return entry;
}

} // namespace game
