/*
 * Builds the desk and interface through DrawAroundBuilder and wraps them with the manager, the
 * view and a bot factory in one registry entry.
 */
#include "game/minigames/inactive/drawaround/DrawAroundMiniGame.h"

#include "game/minigames/inactive/drawaround/DrawAroundBot.h"
#include "game/minigames/inactive/drawaround/DrawAroundBuilder.h"
#include "game/minigames/inactive/drawaround/DrawAroundManager.h"

namespace game {

namespace {
constexpr float fieldOfView = 50.0F;
constexpr float shadowDistance = 20.0F;
} // namespace

MiniGameEntry DrawAroundMiniGame::build(const MiniGameStage& stage) {
    const DrawAroundBuilder::Result set = DrawAroundBuilder::build(stage.scene, stage.interfaceRoot);
    MiniGameEntry entry;
    entry.id = DrawAround;
    entry.title = "Draw around";
    entry.hint = "Hold your finger down to draw";
    entry.manager = DrawAroundManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    // The eye is given twice and so is the field of view, which keeps the camera still.
    entry.view = {DrawAroundBuilder::eye,
                  DrawAroundBuilder::eyeAngles,
                  DrawAroundBuilder::eye,
                  fieldOfView,
                  fieldOfView,
                  shadowDistance};
    // The bot is made when this is called, and nothing is captured, so the entry does not depend
    // on the stage afterwards.
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<DrawAroundBot>(scene); };
    return entry;
}

} // namespace game
