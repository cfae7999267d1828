/*
 * Checks what boarding sends out beyond the game state: haptic pulses and the attribution event
 * for a burst bus. The fixture picks level 3 and records attribution event names as they arrive,
 * so a test can play a round and then count them. A last case holds a finger on the interface and
 * expects the crowd to stay put.
 */
#include "engine/core/GameObject.h"
#include "engine/services/ServiceHost.h"
#include "engine/ui/RectTransform.h"
#include "game/services/GameConfig.h"
#include "tests/game/commuters/CommutersTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using commuters_test::CommutersPlay;

struct CommutersFeedback : CommutersPlay {
    std::vector<std::string> attributions;

    CommutersFeedback() {
        useLevel(3);
        // The name arrives as a view, so it is copied into a string that outlasts the call.
        host().setEventObserver([this](engine::EventService service, std::string_view /*kind*/,
                                       std::string_view name, const nlohmann::json&) {
            if (std::string(engine::toString(service)) == "attribution") {
                attributions.emplace_back(name);
            }
        });
    }

    engine::ServiceHost& host() { return harness.scene().system<engine::ServiceHost>(); }
};

TEST_F(CommutersFeedback, EachChildBoardingPulsesLightly) {
    startLevel();
    // Pulses are compared with this starting count, so those from the start tap do not matter.
    const int before = host().hapticPulses();
    board(6);
    EXPECT_GE(host().hapticPulses() - before, commuters.kidsInside);
}

TEST_F(CommutersFeedback, WithVibrationOffBoardingIsSilent) {
    // A stored 1 means vibration is off.
    harness.store().SetInt("vibration", 1);
    startLevel();
    const int before = host().hapticPulses();
    board(6);
    EXPECT_EQ(host().hapticPulses(), before);
}

TEST_F(CommutersFeedback, ABurstSendsTheCommutersFailureEventOnce) {
    startLevel();
    board(40);
    ASSERT_TRUE(harness.runUntil([&] { return loop.finishedMiniGame(); }, 5.0));
    const std::string& token = game::GameConfig::Instance().settings.tokens.commutersFailed;
    // An empty token could not identify the event, so the count below would prove nothing.
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(std::count(attributions.begin(), attributions.end(), token), 1);
}

// A finger held on the settings button is not a finger on the stop.
TEST_F(CommutersFeedback, AFingerOnTheInterfaceNeverMakesTheCrowdRush) {
    startLevel();
    // Without an open bus the crowd might stand still anyway, and the test would pass for the
    // wrong reason.
    ASSERT_TRUE(waitForOpenBus());
    const engine::GameObject* gear = harness.scene().find("SettingsButton");
    ASSERT_NE(gear, nullptr);
    harness.press(gear->getComponent<engine::RectTransform>()->screenRect().center());
    harness.frames(20);
    EXPECT_FALSE(commuters.kidsRushing);
    EXPECT_EQ(commuters.kidsInside, 0);
    harness.release();
}

} // namespace
