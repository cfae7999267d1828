#pragma once

#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace railvex_test {

// A Railvex level played through the harness: the start tap, then drags on the lever.
struct RailvexPlay : ::testing::Test {
    testing_support::GameHarness harness;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    game::RailvexManager& train = game::RailvexManager::Instance();

    void usePiece(int piece) { train.levelPlaygroundType = piece; }

    void waitForLevel() {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        harness.seconds(1.0); // the loading screen lifts at 1.5 s at the earliest
    }

    void startLevel() {
        waitForLevel();
        harness.tap(startTapPoint());
        ASSERT_TRUE(train.playing());
    }

    engine::Vector2 startTapPoint() {
        const auto& screen = harness.scene().screen();
        return {static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.45F};
    }

    // Slides a finger up or down by the amount that moves the lever to `target`, and once more if the
    // first slide fell short (a physics step can see the finger only after it started moving).
    void leverTo(float target) {
        const float fifth = static_cast<float>(harness.scene().screen().height / 5);
        const engine::Vector2 from{540.0F, 700.0F};
        for (int slide = 0; slide < 2; ++slide) {
            const float wanted = std::clamp(target, train.minForce, train.maxForce) - train.force;
            if (slide > 0 && std::abs(wanted) < 0.01F) {
                return;
            }
            harness.drag(from, from + engine::Vector2{0.0F, (target - train.force) * fifth}, 0.2);
        }
    }

    void tapButton(const char* name) {
        engine::GameObject* button = harness.scene().find(name);
        ASSERT_NE(button, nullptr) << name;
        harness.tap(button->getComponent<engine::RectTransform>()->screenRect().center());
    }

    float trainX() const { return train.train->transform().position().x; }

    bool driveUntil(const std::function<bool()>& done, double limit) { return harness.runUntil(done, limit); }
};

} // namespace railvex_test
