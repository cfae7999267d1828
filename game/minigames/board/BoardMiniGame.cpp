/*
 * Builds the board set in the stage's scene and packs it, its manager, its texts, its view and its
 * bot factory into one registry entry.
 */
#include "game/minigames/board/BoardMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/minigames/board/BoardBot.h"
#include "game/minigames/board/BoardBuilder.h"
#include "game/minigames/board/BoardManager.h"

namespace game {

namespace {
constexpr float fieldOfView = 60.0F;
constexpr float shadowDistance = 8.0F;
} // namespace

MiniGameEntry BoardMiniGame::build(const MiniGameStage& stage) {
    const BoardBuilder::Result set = BoardBuilder::build(stage.scene, stage.interfaceRoot);
    // The search has to follow the builder, and its result is used unchecked, so the builder must
    // leave a BoardManager in the scene.
    auto* manager = stage.scene.findObjectOfType<BoardManager>(true);
    manager->camera = stage.camera.gameObject().getComponent<engine::Camera>();
    MiniGameEntry entry;
    entry.id = Board;
    entry.title = "Clean Board";
    entry.hint = "Scrub the board clean!";
    entry.manager = *manager;
    entry.set = set.set;
    entry.interface = set.interface;
    // Position and field of view are each given twice with the same value, which keeps the view
    // fixed.
    entry.view = {set.cameraPosition, set.cameraEuler, set.cameraPosition,
                  fieldOfView,        fieldOfView,     shadowDistance};
    entry.makeBot = [](engine::Scene&) { return std::make_unique<BoardBot>(); };
    return entry;
}

} // namespace game
