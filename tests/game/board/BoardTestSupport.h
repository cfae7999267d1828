#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/board/BoardManager.h"
#include "game/minigames/board/SpongeController.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace board_test {

// A board-cleaning level played through the harness: the start tap, then the sponge dragged over
// the board.
struct BoardPlay : ::testing::Test {
    static constexpr int rotationPosition = 1; // of id 1 in the default rotation "012345768"

    testing_support::GameHarness harness;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    game::BoardManager& board = game::BoardManager::Instance();

    BoardPlay() { harness.store().SetInt("currentMiniGame", rotationPosition); }

    void waitForLevel() {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        harness.seconds(1.0); // the loading screen
    }

    void startLevel() {
        waitForLevel();
        harness.tap({540.0F, 60.0F}); // below the board: the start tap leaves neither paint nor foam
        ASSERT_TRUE(board.playing);
    }

    // Where the finger goes for the sponge to sit on the board point (u across, v up, -1 to 1 from
    // edge to edge).
    engine::Vector2 fingerFor(float v, float u) const {
        const engine::Vector3 at = board.board->transform().transformPoint({u * 5.0F, 0.0F, v * 5.0F});
        const engine::Vector3 screen = board.camera->worldToScreenPoint(at);
        const engine::Vector3 offset = game::SpongeController::Instance().offset;
        return {screen.x - offset.x, screen.y - offset.y};
    }

    void tapButton(const char* name) {
        engine::GameObject* button = harness.scene().find(name);
        ASSERT_NE(button, nullptr) << name;
        harness.tap(button->getComponent<engine::RectTransform>()->screenRect().center());
    }

    // Sweeps the sponge over the board in rows until `done` holds; false if it never does.
    bool scrubUntil(const std::function<bool()>& done, int passes = 12) {
        for (int pass = 0; pass < passes; ++pass) {
            for (int row = 0; row < 7; ++row) {
                const float y = 0.94F - 0.313F * static_cast<float>(row);
                const float from = (row + pass) % 2 == 0 ? 1.1F : -1.1F;
                harness.drag(fingerFor(y, from), fingerFor(y, -from), 0.9);
                if (done()) {
                    return true;
                }
            }
        }
        return false;
    }
};

} // namespace board_test
