#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/spline/SplineFollower.h"
#include "game/bot/BotFinger.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/traintaxi/TrainTaxiBot.h"
#include "game/minigames/traintaxi/TrainTaxiJunction.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"
#include "game/minigames/traintaxi/TrainTaxiTrain.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace traintaxi_test {

using game::TrainTaxiJunction;

// A train taxi level played through the harness: the start tap, then swipes at the junctions.
struct TrainTaxiPlay : ::testing::Test {
    static constexpr int rotationPosition = 5; // of id 5 in the default rotation "012345768"

    testing_support::GameHarness harness;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    game::TrainTaxiManager& taxi = game::TrainTaxiManager::Instance();

    void SetUp() override {
        harness.store().SetInt("currentMiniGame", rotationPosition);
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        harness.seconds(1.0); // the loading screen
    }

    // Prepares the level again on scenery set `set` at the same difficulty step.
    void useSet(int set) {
        taxi.levelPlaygroundType = set;
        taxi.level = set;
        loop.prepareMiniGame();
        harness.seconds(0.2);
    }

    void startLevel() {
        harness.tap(centre());
        ASSERT_TRUE(taxi.playing);
    }

    engine::Vector2 centre() const {
        const auto& screen = harness.scene().screen();
        return {static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.4F};
    }

    bool offered() const {
        return taxi.canTurnLeft || taxi.canTurnUp || taxi.canTurnRight || taxi.canTurnDown;
    }

    // Drives on until the train waits at a junction with ways to choose, or the round ends.
    bool reachJunction(double limit = 20.0) {
        return harness.runUntil([&] { return offered() || !taxi.prepared; }, limit) && taxi.prepared;
    }

    int junctionNumber() const { return taxi.connectionNumber; }

    void swipe(engine::Vector2 travel) { harness.swipe(centre(), centre() + travel); }
    void swipeTowards(int direction) { swipe(TrainTaxiJunction::heading(direction) * 250.0F); }

    game::TrainTaxiTrain& train() const { return *taxi.currentTrain->getComponent<game::TrainTaxiTrain>(); }
    engine::SplineFollower& locomotive() const { return *train().splineControllers.front(); }

    int shownWagons() const {
        int shown = 0;
        for (const auto& wagon : taxi.isCurrentLineModern ? train().wagons : train().wagonsTrain) {
            shown += wagon->activeSelf() ? 1 : 0;
        }
        return shown;
    }

    // Lets the mini-game's own bot play on through the finger until the round ends.
    void botPlaysOn(double limit) {
        game::BotFinger finger(harness.scene());
        game::TrainTaxiBot bot;
        harness.runUntil(
            [&] {
                finger.frame();
                if (loop.playingMiniGame()) {
                    bot.play(finger);
                }
                return !loop.playingMiniGame();
            },
            limit);
        finger.release();
        harness.frame();
    }
};

} // namespace traintaxi_test
