/*
 * Drives plank levels through the game harness on behalf of the tests built on it. The fixture
 * pins the rotation to the plank game; a test may pick a set with useSet, then calls startLevel,
 * which waits for the level and taps it into play, and crossGap for a gap. State is read from the
 * two manager singletons, so each wait runs harness frames until their flags change.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/plank/Plank.h"
#include "game/minigames/plank/PlankManager.h"
#include "game/minigames/plank/TrainPlank.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace plank_test {

using game::plank::Plank;
using game::plank::PlankManager;
using game::plank::TrainPlank;

// Where mini-game 3 sits in the default rotation "012345768".
constexpr int plankPosition = 3;

// A plank level played through the harness: the start tap, then one hold per gap.
struct PlankPlay : ::testing::Test {
    // Declared first, so it is built before the singleton references below are bound and before
    // the constructor writes to its store.
    testing_support::GameHarness harness;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    PlankManager& manager = PlankManager::Instance();

    PlankPlay() {
        harness.store().SetInt("currentMiniGame", plankPosition);
        loop.playOnly(game::Plank); // level after level, as `--minigame plank` plays it
    }

    void useSet(int set) {
        manager.levelPlaygroundType = set;
        loop.prepareMiniGame();
        waitForLevel();
    }

    void waitForLevel() {
        const auto& menus = game::Menus::Instance();
        // A failed ASSERT in a helper returns from that helper only; the calling test runs on.
        ASSERT_TRUE(
            harness.runUntil([&] { return loop.waitingToPlayMiniGame() && menus.loadingIsOver; }, 4.0));
        ASSERT_EQ(loop.currentMiniGame, game::Plank);
    }

    engine::Vector2 screenPoint() const {
        const auto& screen = harness.scene().screen();
        return {static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.4F};
    }

    void startLevel() {
        waitForLevel();
        harness.tap(screenPoint());
        ASSERT_TRUE(manager.playing);
    }

    std::vector<Plank*> planks() {
        auto all = harness.scene().findObjectsOfType<Plank>();
        std::sort(all.begin(), all.end(),
                  [](const Plank* a, const Plank* b) { return a->number < b->number; });
        return all;
    }

    // Needs a TrainPlank in the scene: front() on an empty result is undefined.
    TrainPlank& train() { return *harness.scene().findObjectsOfType<TrainPlank>().front(); }

    bool atGap() const { return manager.canCreatePlank && manager.makingPlank; }

    void waitAtGap() {
        ASSERT_TRUE(harness.runUntil([&] { return atGap(); }, 10.0));
    }

    // Holds until the plank in making is `length` long (or made by its limit), then lets go.
    void layPlank(float length) {
        Plank* plank = manager.plankInMaking();
        ASSERT_NE(plank, nullptr);
        harness.press(screenPoint());
        // The result is ignored on purpose, since a plank finished by its own limit ends the wait
        // as well as one that reached the length.
        harness.runUntil([&] { return plank->currentScaleY >= length || !manager.makingPlank; }, 2.0);
        harness.release();
        harness.frames(2);
    }

    // Centre of the range from minY to maxY: 1.0 and 1.4 give 1.2.
    static float middle(const Plank& plank) { return (plank.minY + plank.maxY) * 0.5F; }

    void crossGap() {
        waitAtGap();
        // Length is checked once a frame, so the plank stops at or just past the target; aiming
        // 0.02 short makes up for that.
        layPlank(middle(*manager.plankInMaking()) - 0.02F);
    }

    // The level test covers the time after the Won phase has passed, and holds only for play that
    // began at level 0.
    bool won() const { return loop.phase() == game::MiniGamesManager::Phase::Won || loop.currentLevel > 0; }
};

} // namespace plank_test
