#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/ServiceHost.h"
#include "engine/store/SettingsStore.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/trainrush/TrainRushManager.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace trainrush_test {

// A train rush level played through the harness: the start tap, then swipes at the train's
// distances down the track.
struct TrainRushPlay : ::testing::Test {
    static constexpr int rotationPosition = 7; // of id 6 in the default rotation "012345768"

    testing_support::GameHarness harness;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    game::TrainRushManager& rush = game::TrainRushManager::Instance();
    game::CameraChangeView& view = game::CameraChangeView::Instance();
    float cameraX = 0.0F;
    float cameraXDrift = 0.0F; // the largest sideways move of the camera seen while driving

    TrainRushPlay() { harness.store().SetInt("currentMiniGame", rotationPosition); }

    void waitForLevel() {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        harness.seconds(1.0); // the loading screen
        cameraX = cameraPosition().x;
    }

    void startLevel() {
        waitForLevel();
        harness.tap(startTapPoint());
        ASSERT_TRUE(rush.playing);
    }

    engine::Vector2 startTapPoint() const {
        const auto& screen = harness.scene().screen();
        return {static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.45F};
    }

    engine::Vector3 cameraPosition() const { return view.cam->transform().position(); }

    // Along the track from the start.
    float distance() const { return -rush.train->transform().localPosition().z; }

    void swipe(engine::Vector2 travel, double seconds = 0.1) {
        const engine::Vector2 from{540.0F, 700.0F};
        harness.drag(from, from + travel, seconds);
    }
    void swipeLeft() { swipe({-300.0F, 0.0F}); }
    void swipeRight() { swipe({300.0F, 0.0F}); }

    // Plays frames until `done`, watching the camera's sideways position.
    bool driveUntil(const std::function<bool()>& done, double limit) {
        return harness.runUntil(
            [&] {
                cameraXDrift = std::max(cameraXDrift, std::abs(cameraPosition().x - cameraX));
                return done();
            },
            limit);
    }
    bool driveTo(float d) {
        return driveUntil([&] { return distance() >= d || !rush.playing; }, 60.0) && rush.playing;
    }

    int pulses() { return harness.scene().system<engine::ServiceHost>().hapticPulses(); }
};

} // namespace trainrush_test
