/*
 * Builds the catch set in the given scene, then fills in the entry that describes the game: its
 * texts, manager, root objects, camera view and bot.
 */
#include "game/minigames/inactive/catch/CatchMiniGame.h"

#include "game/minigames/inactive/catch/CatchBot.h"
#include "game/minigames/inactive/catch/CatchBuilder.h"
#include "game/minigames/inactive/catch/CatchManager.h"

namespace game {

namespace {
constexpr float fieldOfView = 60.0F;
constexpr float shadowDistance = 40.0F;
} // namespace

MiniGameEntry CatchMiniGame::build(const MiniGameStage& stage) {
    const CatchBuilder::Result set = CatchBuilder::build(stage.scene, stage.interfaceRoot);
    MiniGameEntry entry;
    entry.id = Catch;
    entry.title = "Catch";
    entry.hint = "Drag to run, tag the kids, dodge the teachers";
    entry.secondChance = true;
    entry.manager = CatchManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    // The eye and the field of view are each given twice, so the paired values of the view stay
    // equal.
    entry.view = {CatchBuilder::eye, CatchBuilder::eyeAngles, CatchBuilder::eye, fieldOfView,
                  fieldOfView,       shadowDistance};
    // No bot exists until this is called, with the scene passed then.
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<CatchBot>(scene); };
    return entry;
}

} // namespace game
