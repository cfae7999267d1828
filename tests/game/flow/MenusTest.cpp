/*
 * Checks which parts of the interface show as the player moves between the waiting screen, the
 * shop, the prompts and the win screen. Some steps are taps on named buttons; others call Menus
 * directly where the prompt or menu has no button in the test. Tests of optional features write a
 * value to the store first and then run the update method, or start the level, that brings it to
 * the screen.
 */
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/CameraChangeView.h"
#include "game/services/GameConfig.h"
#include "tests/game/flow/ScreenDriver.h"

#include <vector>

namespace {

using screens_test::ScreenDriver;
using testing_support::GameHarness;

struct MenusTest : ::testing::Test {
    GameHarness harness;
    ScreenDriver screens{harness};
    // Bound after the harness has been built, because the members are set up in declaration order.
    game::Menus& menus = game::Menus::Instance();

    void SetUp() override { ASSERT_TRUE(screens.waitForFirstLevel()); }
};

TEST_F(MenusTest, TheShopKeepsTheWaitingScreenAndNoTapThereStartsALevel) {
    ASSERT_TRUE(screens.tapButton("ShopButton"));
    EXPECT_TRUE(menus.inShop);
    EXPECT_TRUE(screens.shown("KidRoom"));
    EXPECT_TRUE(screens.shown("ShopMenu"));
    EXPECT_TRUE(screens.shown("GameButton"));
    EXPECT_FALSE(screens.shown("ShopButton"));
    EXPECT_FALSE(screens.shown("WaitingToPlayMenu")); // the game's interface is put away
    EXPECT_TRUE(game::CameraChangeView::Instance().inShop);
    // The same tap would start a level on the waiting screen; with the shop open it must do
    // nothing.
    harness.tap(screens.freeSpot());
    EXPECT_FALSE(screens.loop.playingMiniGame());

    ASSERT_TRUE(screens.tapButton("GameButton"));
    EXPECT_FALSE(menus.inShop);
    EXPECT_FALSE(screens.shown("KidRoom"));
    EXPECT_TRUE(screens.shown("WaitingToPlayMenu"));
    EXPECT_TRUE(screens.shown("WaitingPart0"));
    EXPECT_TRUE(screens.shown("ShopButton"));
    // The free-spot tap works again, which shows that it was the open shop that held it back
    // before.
    EXPECT_TRUE(screens.startLevel());
}

TEST_F(MenusTest, TheRatePromptAsksThenOpensTheStorePage) {
    std::vector<std::string> opened;
    // Records each address instead of opening it. The list is captured by reference, so the
    // callback is only good while this test body runs.
    harness.scene().system<engine::ServiceHost>().setUrlOpener(
        [&](const std::string& url) { opened.push_back(url); });
    menus.doYouLikeTheGame();
    ASSERT_TRUE(screens.tapButton("LikeYesButton"));
    EXPECT_FALSE(screens.shown("DoYouLikeTheGameMenu"));
    ASSERT_TRUE(screens.tapButton("RateYesButton"));
    EXPECT_FALSE(screens.shown("AndroidReviewMenu"));
    EXPECT_EQ(opened, std::vector<std::string>{game::GameConfig::Instance().settings.storeUrl});

    menus.doYouLikeTheGame();
    ASSERT_TRUE(screens.tapButton("LikeNoButton"));
    EXPECT_FALSE(screens.shown("DoYouLikeTheGameMenu"));
    EXPECT_FALSE(screens.shown("AndroidReviewMenu"));
    // Still the one address from the first round: answering No opens nothing and skips the second
    // question.
    EXPECT_EQ(opened.size(), 1U);
}

TEST_F(MenusTest, TheNoConnectionNoticeClosesWithItsButton) {
    menus.openNoInternetMenu();
    ASSERT_TRUE(screens.tapButton("NoInternetOkButton"));
    EXPECT_FALSE(screens.shown("NoInternetMenu"));
}

TEST_F(MenusTest, FeatureSwitchesFollowTheStore) {
    EXPECT_FALSE(screens.shown("JackpotButton")); // "dailyJackpotRv" is 0 until configured
    EXPECT_TRUE(screens.shown("KeysWidget"));
    // Both values are the opposite of what the first two checks saw, so each widget has to change
    // when the update calls run.
    harness.store().SetInt("dailyJackpotRv", 1);
    harness.store().SetInt("keysOn", 0);
    menus.updateJackpot();
    menus.updateKeys();
    EXPECT_TRUE(screens.shown("JackpotButton"));
    EXPECT_FALSE(screens.shown("KeysWidget"));

    auto* reward = menus.watchAndGetCoins.front()->getComponent<engine::RectTransform>();
    // Remembered because switching the offer off moves the button to height 0 and must leave its
    // horizontal place alone.
    const float x = reward->anchoredPosition.x;
    harness.store().SetInt("watchAndGetValue", 0);
    menus.updateWatchAndGet();
    EXPECT_EQ(reward->anchoredPosition.y, 0.0F);
    EXPECT_EQ(reward->anchoredPosition.x, x);
}

TEST_F(MenusTest, TheSkipButtonShowsDuringPlayOnlyWhenSwitchedOn) {
    // Set before the level starts, so the value is in the store when the playing screen comes up.
    harness.store().SetInt("skipLevel", 1);
    ASSERT_TRUE(screens.startLevel());
    EXPECT_TRUE(screens.shown("SkipLevelButton"));
    EXPECT_TRUE(screens.shown("VideoMark"));
}

TEST_F(MenusTest, TheMoreKeysOfferShowsItsDeclineButtonAfterOneAndAHalfSeconds) {
    // The test's own objects take the place of the three menu parts. Keeping references to them
    // lets it read their active flags while they are hidden.
    engine::GameObject& offer = harness.scene().createObject("ExtraKeys");
    engine::GameObject& decline = harness.scene().createObject("NoThanksKeys");
    engine::GameObject& next = harness.scene().createObject("ExtraKeysNext");
    menus.extraKeysMenu = offer;
    menus.noThanksKeyButton = decline;
    menus.extraKeysNext = next;
    menus.keysFinished();
    EXPECT_TRUE(offer.activeSelf());
    EXPECT_FALSE(decline.activeSelf());
    EXPECT_FALSE(next.activeSelf());
    // The two waits bracket the delay: still hidden at 1.4 s, showing at 1.6 s.
    harness.seconds(1.4);
    EXPECT_FALSE(decline.activeSelf());
    harness.seconds(0.2);
    EXPECT_TRUE(decline.activeSelf());
    menus.keysFinishedAll();
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_TRUE(next.activeSelf());
    menus.closeKeysMenus();
    EXPECT_FALSE(next.activeSelf());
}

TEST_F(MenusTest, ClosingAChestRoomBringsUpTheWinScreenWithoutTheJackpotButton) {
    // The jackpot is switched on so that its absence at the end comes from the win screen and not
    // from the feature being off.
    harness.store().SetInt("dailyJackpotRv", 1);
    menus.updateJackpot();
    ASSERT_TRUE(screens.startLevel());
    game::RailvexManager::Instance().reachedEnd();
    menus.setMiniGameCompletedFalse(); // as if a chest room had opened instead of the win screen
    menus.setFalse3D();
    menus.continueChestMenu();
    EXPECT_TRUE(screens.shown("MiniGameCompletedMenu"));
    EXPECT_TRUE(screens.loop.finishedMiniGame());
    EXPECT_TRUE(screens.shown("ShopButton"));
    EXPECT_FALSE(screens.shown("JackpotButton"));
    // setFalse3D put the level's 3D objects away; closing the chest room has to bring them back.
    EXPECT_TRUE(menus.game3dObjects.front()->activeSelf());
}

} // namespace
