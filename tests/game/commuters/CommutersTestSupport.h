#pragma once

#include "engine/store/SettingsStore.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/commuters/CommutersManager.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace commuters_test {

// A commuters level played through the harness: the start tap, then holds while a bus is open.
struct CommutersPlay : ::testing::Test {
    static constexpr int rotationSlot = 2; // of the commuters' id in the default rotation "012345768"

    testing_support::GameHarness harness;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    game::CommutersManager& commuters = game::CommutersManager::Instance();

    CommutersPlay() { harness.store().SetInt("currentMiniGame", rotationSlot); }

    // Plays this level of the table next (before the level is prepared).
    void useLevel(int level) {
        commuters.levelCommuter = level;
        harness.store().SetInt("levelCommuter", level);
    }

    void startLevel() {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        harness.seconds(1.0); // the loading screen
        harness.tap(fingerPoint());
        ASSERT_TRUE(commuters.playing);
    }

    engine::Vector2 fingerPoint() const {
        const auto& screen = harness.scene().screen();
        return {static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.4F};
    }

    bool waitForOpenBus() {
        return harness.runUntil([&] { return commuters.busOpen; }, 10.0);
    }

    // Holds the finger down until `count` children are in the bus at the stop, then lifts it.
    void board(int count) {
        ASSERT_TRUE(waitForOpenBus());
        harness.press(fingerPoint());
        ASSERT_TRUE(
            harness.runUntil([&] { return commuters.kidsInside >= count || !commuters.playing; }, 40.0))
            << commuters.kidsInside << " of " << count;
        harness.release();
        harness.frame();
    }
};

} // namespace commuters_test
