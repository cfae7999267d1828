/*
 * Builds the gate set and packs its objects, texts, manager, camera view and bot factory into one
 * entry, so the caller can run the game without knowing the ticket types.
 */
#include "game/minigames/ticket/TicketMiniGame.h"

#include "game/minigames/ticket/TicketBot.h"
#include "game/minigames/ticket/TicketBuilder.h"
#include "game/minigames/ticket/TicketManager.h"

namespace game {

namespace {
constexpr float fieldOfView = 60.0F;
constexpr float shadowDistance = 40.0F;
} // namespace

MiniGameEntry TicketMiniGame::build(const MiniGameStage& stage) {
    const TicketBuilder::Result set = TicketBuilder::build(stage.scene, stage.interfaceRoot);
    MiniGameEntry entry;
    entry.id = Ticket;
    entry.title = "Tickets";
    entry.hint = "Type the pass number, then the green key";
    entry.secondChance = true;
    entry.manager = TicketManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    // Eye and field of view are each given twice with the same value, so the view has no second
    // place to move to.
    entry.view = {TicketBuilder::eye, TicketBuilder::eyeAngles, TicketBuilder::eye, fieldOfView, fieldOfView,
                  shadowDistance};
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<TicketBot>(scene); };
    return entry;
}

} // namespace game
