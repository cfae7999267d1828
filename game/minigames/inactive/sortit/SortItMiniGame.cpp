/*
 * Fills in the registry entry for the sorting puzzle: it builds the set, then joins its objects to
 * the manager, the texts, the camera view and a bot factory.
 */
#include "game/minigames/inactive/sortit/SortItMiniGame.h"

#include "game/minigames/inactive/sortit/SortItBot.h"
#include "game/minigames/inactive/sortit/SortItBuilder.h"
#include "game/minigames/inactive/sortit/SortItManager.h"

namespace game {

namespace {
constexpr float fieldOfView = 50.0F;
constexpr float shadowDistance = 12.0F;
} // namespace

MiniGameEntry SortItMiniGame::build(const MiniGameStage& stage) {
    const SortItBuilder::Result set = SortItBuilder::build(stage.scene, stage.interfaceRoot);
    MiniGameEntry entry;
    entry.id = SortIt;
    entry.title = "Sort it";
    entry.hint = "Tap a tube, then another: one colour per tube";
    entry.manager = SortItManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    // The same eye and the same field of view are passed twice, which keeps the view fixed.
    entry.view = {SortItBuilder::eye, SortItBuilder::eyeAngles, SortItBuilder::eye, fieldOfView, fieldOfView,
                  shadowDistance};
    // Only a factory is stored, so a bot is created when the entry's makeBot is called, for the
    // scene given then.
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<SortItBot>(scene); };
    return entry;
}

} // namespace game
