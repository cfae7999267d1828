/*
 * Presses a tray's button and follows its colour as simulated time passes. A press starts a quick
 * fade from the rest colour to the flash, marked by scaleDown, and a slower fade back, marked by
 * scaleUp. The fixture sets the material and both colours before awakePending(), since the first
 * test expects the rest colour on the material before any time has run.
 */
#include "game/kit/TrayFlashMat.h"

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

constexpr engine::Color32 rest{100, 100, 100, 255};
constexpr engine::Color32 flash{200, 0, 0, 255};

// A flash on a bare scene, stepped a physics step (0.02 s) at a time.
struct TrayFlash : ::testing::Test {
    testing_support::GameHarness harness{testing_support::GameHarness::Options{.buildGame = false}};
    game::TrayFlashMat* tray = nullptr;

    void SetUp() override {
        tray = &harness.scene().createObject("Tray").addComponent<game::TrayFlashMat>();
        tray->mat = engine::Material::create("Tray");
        tray->initialColor = rest;
        tray->finalColor = flash;
        harness.scene().awakePending();
    }
};

TEST_F(TrayFlash, ItStartsAtRestFadesToTheFlashAndBack) {
    EXPECT_EQ(engine::Color32::fromColor(tray->mat->color), rest);
    tray->buttonPressed();
    // Still fading after 0.1 s and done within the next 0.1 s; the way back then has 1.05 s to
    // finish.
    harness.seconds(0.1);
    EXPECT_TRUE(tray->scaleDown);
    ASSERT_TRUE(harness.runUntil([&] { return tray->scaleUp; }, 0.1));
    EXPECT_EQ(tray->lerpColor, flash);
    harness.seconds(1.05);
    EXPECT_FALSE(tray->scaleUp);
    EXPECT_FALSE(tray->scaleDown);
    EXPECT_EQ(engine::Color32::fromColor(tray->mat->color), rest);
}

TEST_F(TrayFlash, PressesDuringTheFadeDownOrEarlyInTheFadeBackChangeNothing) {
    tray->buttonPressed();
    harness.seconds(0.06);
    const float timer = tray->timer;
    tray->buttonPressed();
    EXPECT_TRUE(tray->scaleDown);
    // A restart would put the timer back to 0, so an unchanged value shows that the press was
    // ignored.
    EXPECT_EQ(tray->timer, timer);
    ASSERT_TRUE(harness.runUntil([&] { return tray->scaleUp; }, 0.5));
    tray->buttonPressed(); // within the first 4 % of the way back
    EXPECT_TRUE(tray->scaleUp);
    EXPECT_FALSE(tray->scaleDown);
}

TEST_F(TrayFlash, ALaterPressRestartsFromTheColourShown) {
    tray->buttonPressed();
    ASSERT_TRUE(harness.runUntil([&] { return tray->scaleUp; }, 0.5));
    harness.seconds(0.5);
    const engine::Color32 shown = tray->lerpColor;
    // Were the flash colour still shown, a restart from it would look the same as one from the
    // colour shown.
    ASSERT_NE(shown, flash);
    tray->buttonPressed();
    EXPECT_TRUE(tray->scaleDown);
    EXPECT_EQ(tray->startingColor, shown);
    EXPECT_EQ(tray->timer, 0.0F);
}

} // namespace
