/*
 * Checks when a tap may start the waiting level: not under the loading screen, not on a button and
 * not with the shop open. Taps go to screen points through the harness, and the loop and the menus
 * are read to see what came of them.
 */
#include "engine/ui/RectTransform.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameHarness;

struct StartTapTest : ::testing::Test {
    GameHarness harness;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    game::Menus& menus = game::Menus::Instance();

    engine::Vector2 freeSpot() const { return {540.0F, 860.0F}; }
    engine::Vector2 centreOf(const char* name) {
        engine::GameObject* object = harness.scene().find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->getComponent<engine::RectTransform>()->screenRect().center()
                                 : engine::Vector2{};
    }
};

TEST_F(StartTapTest, RefusedWhileTheLoadingScreenIsUp) {
    // At 1.1 seconds the level already waits but the loading screen is still up; half a second
    // later it has gone.
    harness.seconds(1.1);
    ASSERT_TRUE(loop.waitingToPlayMiniGame());
    ASSERT_FALSE(menus.loadingIsOver);
    harness.tap(freeSpot());
    EXPECT_FALSE(loop.playingMiniGame());
    harness.seconds(0.5);
    EXPECT_TRUE(menus.loadingIsOver);
    // The same spot as before, so only the loading screen makes the difference.
    harness.tap(freeSpot());
    EXPECT_TRUE(loop.playingMiniGame());
}

TEST_F(StartTapTest, RefusedOnTheInterfaceAndWhileTheShopIsOpen) {
    harness.seconds(2.0);
    harness.tap(centreOf("SettingsButton"));
    EXPECT_FALSE(loop.playingMiniGame());
    harness.tap(centreOf("SettingsCloseButton"));

    harness.tap(centreOf("ShopButton"));
    ASSERT_TRUE(menus.inShop);
    harness.tap(freeSpot());
    EXPECT_FALSE(loop.playingMiniGame());
    harness.tap(centreOf("GameButton"));
    ASSERT_FALSE(menus.inShop);
    // Leaving the shop returns to the waiting level without starting it.
    EXPECT_TRUE(loop.waitingToPlayMiniGame());
    harness.tap(freeSpot());
    EXPECT_TRUE(loop.playingMiniGame());
}

} // namespace
