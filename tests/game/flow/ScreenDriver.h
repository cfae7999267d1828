#pragma once

#include "engine/core/GameObject.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/ServiceHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>

namespace screens_test {

// Plays the full game scene through its screens the way a player does: taps on buttons found by
// name at their place on the screen, and taps on the free middle of the screen to start a level.
struct ScreenDriver {
    testing_support::GameHarness& harness;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    game::Menus& menus = game::Menus::Instance();

    engine::Scene& scene() const { return harness.scene(); }

    bool shown(const char* name) const { return scene().find(name) != nullptr; }

    // Fails the test when the button is not on the screen.
    bool tapButton(const char* name) {
        engine::GameObject* object = scene().find(name);
        if (object == nullptr || object->getComponent<engine::RectTransform>() == nullptr) {
            ADD_FAILURE() << name << " is not on the screen";
            return false;
        }
        harness.tap(object->getComponent<engine::RectTransform>()->screenRect().center());
        return true;
    }

    engine::Vector2 freeSpot() const {
        const auto& screen = scene().screen();
        return {static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.45F};
    }

    // The loading screen has gone and the first level waits for its tap.
    bool waitForFirstLevel() {
        return harness.runUntil([&] { return menus.loadingIsOver && loop.waitingToPlayMiniGame(); }, 5.0);
    }

    bool startLevel() {
        harness.tap(freeSpot());
        return loop.playingMiniGame();
    }

    std::string levelText() const { return loop.currentLevelText.front()->text(); }

    engine::AdMediationService& ads() const { return scene().system<engine::AdMediationService>(); }
    int pulses() const { return scene().system<engine::ServiceHost>().hapticPulses(); }

    // Watches the rewarded video that is on the screen to its end and closes it.
    bool watchVideo() {
        if (!harness.runUntil([&] { return ads().isShowing(); }, 1.0)) {
            return false;
        }
        harness.seconds(engine::AdMediationService::videoSeconds + 0.1);
        const engine::Button* close = ads().videoPanel().closeButton();
        harness.tap(close->gameObject().getComponent<engine::RectTransform>()->screenRect().center());
        return harness.runUntil([&] { return !ads().isShowing(); }, 1.0);
    }
};

} // namespace screens_test
