/*
 * Fills in the registration entry for the paper toss: it builds the set and interface, attaches
 * the manager, and supplies the texts, the camera view and a way to make the bot. The building
 * comes first, so the scene's objects exist before the manager is looked up.
 */
#include "game/minigames/inactive/papertoss/PaperTossMiniGame.h"

#include "game/minigames/inactive/papertoss/PaperTossBot.h"
#include "game/minigames/inactive/papertoss/PaperTossBuilder.h"
#include "game/minigames/inactive/papertoss/PaperTossManager.h"

namespace game {

namespace {
constexpr float fieldOfView = 60.0F;
constexpr float shadowDistance = 30.0F;
} // namespace

MiniGameEntry PaperTossMiniGame::build(const MiniGameStage& stage) {
    const PaperTossBuilder::Result set = PaperTossBuilder::build(stage.scene, stage.interfaceRoot);
    MiniGameEntry entry;
    entry.id = InactiveMiniGameId::PaperToss;
    entry.title = "Paper Toss";
    entry.hint = "Drag to aim, let go to throw";
    entry.secondChance = true;
    entry.manager = PaperTossManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    entry.view = {PaperTossBuilder::eye, PaperTossBuilder::eyeAngles,
                  PaperTossBuilder::eye, fieldOfView,
                  fieldOfView,           shadowDistance};
    // The maker captures nothing and uses the scene handed to it, so it does not depend on the
    // stage outliving this call.
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<PaperTossBot>(scene); };
    return entry;
}

} // namespace game
