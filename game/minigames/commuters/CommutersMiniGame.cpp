/*
 * Fills the registry entry for the school bus game. The stop is built first, because the entry
 * takes its scene set and interface from the builder's result; the camera view and a bot factory
 * complete it.
 */
#include "game/minigames/commuters/CommutersMiniGame.h"

#include "engine/math/Quaternion.h"
#include "game/minigames/commuters/CommutersBot.h"
#include "game/minigames/commuters/CommutersBuilder.h"
#include "game/minigames/commuters/CommutersManager.h"

namespace game {

namespace {

constexpr float fieldOfView = 50.0F;
constexpr float fieldOfViewTall = 56.0F;
constexpr float shadowDistance = 50.0F;

CameraView view() {
    const engine::Vector3 eye = CommutersBuilder::eye;
    // Derived from eye and target, so moving either constant keeps the camera aimed.
    const engine::Vector3 rotation =
        engine::Quaternion::lookRotation(CommutersBuilder::lookAt - eye).eulerAngles();
    return {eye, rotation, eye, fieldOfView, fieldOfViewTall, shadowDistance};
}

} // namespace

MiniGameEntry CommutersMiniGame::build(const MiniGameStage& stage) {
    const CommutersBuilder::Result set = CommutersBuilder::build(stage.scene, stage.interfaceRoot);
    MiniGameEntry entry;
    entry.id = Commuters;
    entry.title = "School Bus";
    entry.hint = "Hold to board, don't burst the bus!";
    entry.secondChance = true;
    entry.secondChanceDelay = 1.5F;
    entry.manager = CommutersManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    entry.view = view();
    // Makes a new bot on each call; CommutersBot needs no scene, so the argument goes unused.
    entry.makeBot = [](engine::Scene&) { return std::make_unique<CommutersBot>(); };
    return entry;
}

} // namespace game
