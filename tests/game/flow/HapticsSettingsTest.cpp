/*
 * Plays the full game through its screens and counts haptic pulses to show that the vibration
 * switch governs them. Each test begins with the first level waiting for its tap, flips the switch
 * through the settings menu or leaves it alone, and compares pulse counts. The stored setting runs
 * backwards from what its key suggests: 0 means pulses are on, 1 means they are off.
 */
#include "engine/store/SettingsStore.h"
#include "game/flow/SettingsScript.h"
#include "game/scene/ScreensBuilder.h"
#include "tests/game/flow/ScreenDriver.h"

namespace {

using game::SettingsScript;
using screens_test::ScreenDriver;
using testing_support::GameHarness;

struct HapticsSettingsTest : ::testing::Test {
    // Declared before screens, which keeps a reference to it; members are built in declaration
    // order.
    GameHarness harness;
    ScreenDriver screens{harness};

    void SetUp() override { ASSERT_TRUE(screens.waitForFirstLevel()); }

    void flipVibration() {
        ASSERT_TRUE(screens.tapButton("SettingsButton"));
        ASSERT_TRUE(screens.shown("SettingsMenu"));
        ASSERT_TRUE(screens.tapButton("VibrationButton"));
        ASSERT_TRUE(screens.tapButton("SettingsCloseButton"));
        ASSERT_FALSE(screens.shown("SettingsMenu"));
    }

    // A Railvex level with the lever pushed up (pulses while the train speeds up), won, and its coins
    // flown to the counter (a pulse per coin). Returns the pulses played meanwhile.
    int playAWonLevel() {
        // The pulse count runs on through the whole test, so only the difference belongs to this
        // level.
        const int before = screens.pulses();
        EXPECT_TRUE(screens.startLevel());
        const engine::Vector2 from{540.0F, 700.0F};
        harness.drag(from, from + engine::Vector2{0.0F, 150.0F}, 0.2);
        harness.seconds(1.5);
        game::RailvexManager::Instance().reachedEnd();
        // The win screen follows the win by about a second, and Continue can be tapped only once
        // it is up.
        EXPECT_TRUE(harness.runUntil([&] { return screens.loop.finishedMiniGame(); }, 3.0));
        EXPECT_TRUE(screens.tapButton("ContinueButton"));
        harness.seconds(3.0);
        EXPECT_TRUE(screens.loop.waitingToPlayMiniGame());
        return screens.pulses() - before;
    }
};

TEST_F(HapticsSettingsTest, AFreshInstallHasPulsesOnAndShowsTheOnLook) {
    EXPECT_EQ(SettingsScript::Instance().vibration, 0);
    ASSERT_TRUE(screens.tapButton("SettingsButton"));
    EXPECT_TRUE(screens.shown("VibrationOn"));
    EXPECT_FALSE(screens.shown("VibrationOff"));
}

TEST_F(HapticsSettingsTest, WithPulsesOnALevelPlaysThem) {
    EXPECT_GT(playAWonLevel(), game::ScreensBuilder::coinFlyCount); // the lever and every flown coin
}

TEST_F(HapticsSettingsTest, WithPulsesOffNoPulseIsPlayedAnywhere) {
    const int before = screens.pulses();
    flipVibration();
    // The default here is 0, so a missing key could not pass for the expected 1.
    EXPECT_EQ(harness.store().GetInt("vibration", 0), 1);
    EXPECT_EQ(screens.pulses(), before); // switching off confirms nothing
    EXPECT_EQ(playAWonLevel(), 0);
}

TEST_F(HapticsSettingsTest, SwitchingPulsesBackOnPlaysExactlyOneConfirmation) {
    flipVibration();
    // Taken after the switch went off, so the one extra pulse can only come from switching back
    // on.
    const int before = screens.pulses();
    ASSERT_TRUE(screens.tapButton("SettingsButton"));
    EXPECT_TRUE(screens.shown("VibrationOff"));
    ASSERT_TRUE(screens.tapButton("VibrationButton"));
    EXPECT_EQ(screens.pulses(), before + 1);
    EXPECT_EQ(harness.store().GetInt("vibration", 1), 0);
    EXPECT_TRUE(screens.shown("VibrationOn"));
    // Another second of frames would bring out a late or repeated pulse.
    harness.seconds(1.0);
    EXPECT_EQ(screens.pulses(), before + 1);
}

TEST_F(HapticsSettingsTest, AnUnknownStoredValueLeavesTheSwitchAlone) {
    SettingsScript& settings = SettingsScript::Instance();
    // 2 is neither on nor off. It goes into the field only, so a value written by the calls below
    // would show up in the store check.
    settings.vibration = 2;
    settings.checkVibration();
    settings.changeVibration();
    EXPECT_EQ(settings.vibration, 2);
    EXPECT_EQ(harness.store().GetInt("vibration", 0), 0);
}

} // namespace
