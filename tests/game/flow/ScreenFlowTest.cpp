/*
 * Follows a level from the loading screen to its win or loss screen and checks what shows at each
 * moment. Play begins with real taps, but the result comes from a direct call to RailvexManager,
 * so every delay is measured from a known point. Waits come in pairs around a delay, one ending
 * just before it and one just after. A loss leads to the second-chance offer only when a rewarded
 * video is ready, so the helpers wait for one first, and the last test makes the loads fail.
 */
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "game/flow/CoinManager.h"
#include "tests/game/flow/ScreenDriver.h"

namespace {

using game::CoinManager;
using game::RailvexManager;
using screens_test::ScreenDriver;
using testing_support::GameHarness;

struct ScreenFlowTest : ::testing::Test {
    GameHarness harness;
    ScreenDriver screens{harness};

    std::string counterText() const { return CoinManager::Instance().coinsText.front()->text(); }

    // The video has to be ready before the loss, since that decides between the offer and the
    // plain loss screen.
    void loseWithVideoReady() {
        ASSERT_TRUE(screens.waitForFirstLevel());
        ASSERT_TRUE(harness.runUntil([&] { return screens.loop.videoAvailable; }, 5.0));
        ASSERT_TRUE(screens.startLevel());
        harness.seconds(0.5);
        RailvexManager::Instance().levelFailed();
    }

    // The offer of the Railvex run comes 2 s after the loss.
    void waitForOffer() {
        loseWithVideoReady();
        // Just past the 2 s, so little of the offer's own countdown has run when a test takes
        // over.
        harness.seconds(2.05);
        ASSERT_TRUE(screens.shown("SecondChanceMenu"));
    }
};

TEST_F(ScreenFlowTest, AWonLevelShowsItsOverlayThenTheWinScreenAndContinuePaysTheCoins) {
    EXPECT_TRUE(screens.shown("LoadingMenu"));
    ASSERT_TRUE(screens.waitForFirstLevel());
    EXPECT_FALSE(screens.shown("LoadingMenu"));
    EXPECT_TRUE(screens.shown("WaitingToPlayMenu"));
    EXPECT_TRUE(screens.shown("ShopButton"));
    EXPECT_EQ(screens.levelText(), "Level 1");

    ASSERT_TRUE(screens.startLevel());
    EXPECT_TRUE(screens.shown("PlayingMenu"));
    EXPECT_TRUE(screens.shown("TrainHearts"));
    EXPECT_FALSE(screens.shown("WaitingToPlayMenu"));
    EXPECT_FALSE(screens.shown("ShopButton"));
    EXPECT_FALSE(screens.shown("SkipLevelButton")); // "skipLevel" is 0
    harness.seconds(0.5);

    RailvexManager::Instance().reachedEnd();
    EXPECT_TRUE(screens.shown("WinOverlay0"));
    EXPECT_FALSE(screens.shown("PlayingMenu"));
    // The overlay is up at once, but the win screen takes about a second: absent at 0.9 s, there
    // at 1.1 s.
    harness.seconds(0.9);
    EXPECT_FALSE(screens.shown("MiniGameCompletedMenu"));
    EXPECT_FALSE(screens.loop.finishedMiniGame());
    harness.seconds(0.2);
    ASSERT_TRUE(screens.shown("MiniGameCompletedMenu"));
    EXPECT_TRUE(screens.loop.finishedMiniGame());
    EXPECT_TRUE(screens.shown("ShopButton"));
    // Kept before Continue is tapped; the stored coins and the counter are both compared with it.
    const float won = screens.loop.coinsWon;
    EXPECT_EQ(screens.loop.coinsWonText.front()->text(), "+" + CoinManager::displayCoins(won));

    ASSERT_TRUE(screens.tapButton("ContinueButton"));
    // The default of -1 keeps a missing key from passing for a payout.
    EXPECT_EQ(harness.store().GetFloat("coins0", -1.0F), won);
    EXPECT_TRUE(screens.loop.waitingToPlayMiniGame());
    EXPECT_EQ(screens.levelText(), "Level 2");
    harness.seconds(0.5);
    EXPECT_EQ(counterText(), "0"); // the counter starts counting up to 1 s after the payout
    EXPECT_FALSE(screens.shown("MiniGameCompletedMenu"));
    EXPECT_FALSE(screens.shown("WinOverlay0"));
    EXPECT_TRUE(screens.shown("WaitingToPlayMenu"));
    EXPECT_TRUE(harness.runUntil([&] { return counterText() == CoinManager::displayCoins(won); }, 4.0));

    ASSERT_TRUE(screens.startLevel()); // the next level waits for its tap
    // The counter starts at 0, so 1 here is what the screen calls "Level 2".
    EXPECT_EQ(screens.loop.currentLevel, 1);
}

TEST_F(ScreenFlowTest, ALossWithAVideoReadyOffersASecondChanceThatTimesOut) {
    loseWithVideoReady();
    EXPECT_FALSE(screens.shown("LossOverlay0")); // hidden while the offer is coming
    // Together with the next wait this brackets the 2 s delay: no offer at 1.95 s, an offer at
    // 2.05 s.
    harness.seconds(1.95);
    EXPECT_FALSE(screens.shown("SecondChanceMenu"));
    harness.seconds(0.1);
    ASSERT_TRUE(screens.shown("SecondChanceMenu"));
    EXPECT_TRUE(screens.shown("MiniGameFailedMenu"));
    EXPECT_FALSE(screens.shown("ShopButton"));
    EXPECT_FALSE(screens.shown("NoThanksButton"));

    harness.seconds(1.9);
    EXPECT_FALSE(screens.shown("NoThanksButton"));
    // The dial empties over 5 s. After 1.9 s it should stand at 1 - 0.38 = 0.62, with a little
    // room for the frames around the edges.
    EXPECT_NEAR(screens.menus.secondChanceFill->fillAmount(), 1.0F - 1.9F / 5.0F, 0.03F);
    // The decline button comes 2 s into the offer: hidden at 1.9 s, showing at 2.1 s.
    harness.seconds(0.2);
    EXPECT_TRUE(screens.shown("NoThanksButton"));

    // Now 4.9 s into the offer, so it is still open; the next 0.2 s pass the 5 s limit and close
    // it.
    harness.seconds(2.8);
    EXPECT_TRUE(screens.shown("SecondChanceMenu"));
    harness.seconds(0.2);
    EXPECT_FALSE(screens.shown("SecondChanceMenu"));
    EXPECT_TRUE(screens.shown("MiniGameFailedMenu"));
    EXPECT_TRUE(screens.shown("LossOverlay0"));
    EXPECT_TRUE(screens.shown("ShopButton"));

    ASSERT_TRUE(screens.tapButton("RetryButton"));
    EXPECT_TRUE(screens.loop.waitingToPlayMiniGame());
    EXPECT_FALSE(screens.shown("MiniGameFailedMenu"));
    // A lost level is not counted, so the retry is still level 1.
    EXPECT_EQ(screens.levelText(), "Level 1");
}

TEST_F(ScreenFlowTest, TheDeclineButtonClosesTheOfferAndLeavesTheLossScreen) {
    waitForOffer();
    // The decline button appears only 2 s into the offer, so it cannot be tapped earlier.
    harness.seconds(2.1);
    ASSERT_TRUE(screens.tapButton("NoThanksButton"));
    EXPECT_FALSE(screens.menus.secondChanceActive);
    EXPECT_FALSE(screens.shown("SecondChanceMenu"));
    EXPECT_TRUE(screens.shown("RetryButton"));
    EXPECT_TRUE(screens.shown("LossOverlay0"));
}

TEST_F(ScreenFlowTest, TheSecondChanceVideoRevivesTheLevelWithOneHeart) {
    waitForOffer();
    ASSERT_TRUE(screens.tapButton("SecondChanceButton"));
    EXPECT_FALSE(screens.menus.secondChanceActive); // the dial stops while the video plays
    ASSERT_TRUE(screens.watchVideo());
    EXPECT_FALSE(screens.shown("SecondChanceMenu"));
    EXPECT_FALSE(screens.shown("MiniGameFailedMenu"));
    EXPECT_TRUE(screens.shown("WaitingToPlayMenu"));
    EXPECT_EQ(screens.levelText(), "Level 1");
    // A revived run goes on with a single heart, not a full set.
    EXPECT_EQ(RailvexManager::Instance().livesLeft, 1);
    EXPECT_TRUE(screens.startLevel());
}

TEST(ScreenFlowNoVideoTest, ALossWithoutAVideoShowsTheLossScreenAfterOneSecondAndNoOffer) {
    GameHarness harness;
    ScreenDriver screens{harness};
    // Set before any waiting, and high enough that repeated loads fail as well, so no video
    // becomes ready during the test.
    screens.ads().failNextLoads(1000);
    ASSERT_TRUE(screens.waitForFirstLevel());
    harness.seconds(1.0);
    ASSERT_FALSE(screens.loop.videoAvailable);
    for (const auto& marker : screens.loop.moviesNotAvailable) {
        EXPECT_TRUE(marker->activeSelf()); // the video buttons carry their not-available veil
    }
    ASSERT_TRUE(screens.startLevel());
    RailvexManager::Instance().levelFailed();
    EXPECT_TRUE(screens.shown("LossOverlay0"));
    // Without an offer the loss screen comes after 1 s, and the overlay shows from the start
    // instead of being held back.
    harness.seconds(0.9);
    EXPECT_FALSE(screens.shown("MiniGameFailedMenu"));
    harness.seconds(0.2);
    EXPECT_TRUE(screens.shown("MiniGameFailedMenu"));
    EXPECT_TRUE(screens.shown("ShopButton"));
    // Well past the 2 s at which an offer would have opened.
    harness.seconds(6.0);
    EXPECT_FALSE(screens.shown("SecondChanceMenu"));
    EXPECT_TRUE(screens.shown("RetryButton"));
}

} // namespace
