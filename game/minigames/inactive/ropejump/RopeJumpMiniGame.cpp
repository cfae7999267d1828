/*
 * Fills in the rope jump's menu entry: its texts, manager, built set, camera view and bot.
 */
#include "game/minigames/inactive/ropejump/RopeJumpMiniGame.h"

#include "game/minigames/inactive/ropejump/RopeJumpBot.h"
#include "game/minigames/inactive/ropejump/RopeJumpBuilder.h"
#include "game/minigames/inactive/ropejump/RopeJumpManager.h"

namespace game {

namespace {
constexpr float fieldOfView = 60.0F;
constexpr float shadowDistance = 40.0F;
} // namespace

MiniGameEntry RopeJumpMiniGame::build(const MiniGameStage& stage) {
    const RopeJumpBuilder::Result set = RopeJumpBuilder::build(stage.scene);
    MiniGameEntry entry;
    entry.id = RopeJump;
    entry.title = "Rope Jump";
    entry.hint = "Tap to jump as the rope comes round";
    entry.secondChance = true;
    entry.manager = RopeJumpManager::Instance();
    entry.set = set.set;
    // The eye and the field of view are each given twice, so changing one constant changes both of
    // its uses.
    entry.view = {RopeJumpBuilder::eye, RopeJumpBuilder::eyeAngles,
                  RopeJumpBuilder::eye, fieldOfView,
                  fieldOfView,          shadowDistance};
    // No bot exists until this is called, and it then works on the scene passed in.
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<RopeJumpBot>(scene); };
    return entry;
}

} // namespace game
