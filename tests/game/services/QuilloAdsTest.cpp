/*
 * Drives rewarded videos from request to payout on the scene that ServicesScene builds. A typical
 * test brings the level to a known state, selects a reward kind, watches or skips the video, and
 * compares coins, level, results and the events posted since a mark with what the kind should
 * give. The later tests turn to loading: retries, readiness, the format of identifiers and how
 * much is logged while loads keep failing.
 */
#include "tests/game/services/ServicesScene.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::test::LogCapture;
using testing_support::ServicesScene;
using Events = std::vector<std::string>;

// The texts read as service, kind and name, the form in which ServicesScene records events, so the
// first "attribution" is the service and the second the kind.
const Events rewardedImpression{"attribution attribution rwimpr", "analytics event rw_impression"};
const std::string adShow = "progression ad show";

// The order matters, since the lists are compared element by element: the two impression events,
// then those of the reward kind, then the ad show. With no kind events the result has three
// entries, with two it has five.
Events rewardEvents(const Events& kindEvents) {
    Events all = rewardedImpression;
    all.insert(all.end(), kindEvents.begin(), kindEvents.end());
    all.push_back(adShow);
    return all;
}

class QuilloAdsTest : public ::testing::Test {
protected:
    // The body runs once both members exist, so the listener has a vector to push into from its
    // first call on.
    QuilloAdsTest() {
        game.ads->RewardedAdResultCallBack = [this](game::RewardAdResult r) { results.push_back(r); };
    }

    ServicesScene game;
    std::vector<game::RewardAdResult> results;
};

TEST_F(QuilloAdsTest, TheTripledRewardPaysThreeTimesTheWonCoinsOnce) {
    ASSERT_TRUE(game.winLevel());
    // Coins are read after the win, so the payout shows as a difference: if 10 coins were won,
    // exactly 30 more are expected. The event mark is set before the request, which therefore must
    // not post anything extra either.
    const float before = game.coins();
    const float won = game.loop->coinsWon;
    const int level = game.loop->currentLevel;
    const std::size_t mark = game.events.size();
    game.loop->rewardedVideo();
    ASSERT_TRUE(game.watchVideo());
    EXPECT_EQ(game.coins(), before + 3.0F * won);
    EXPECT_EQ(game.eventsSince(mark), rewardEvents({}));
    EXPECT_EQ(results, (std::vector<game::RewardAdResult>{game::RewardAdResult::Reward}));
    EXPECT_EQ(game.loop->currentLevel, level);
    EXPECT_TRUE(game.loop->waitingToPlayMiniGame());

    // The kind stays selected, but a second video has no win screen left to pay.
    game.ads->ShowRewardedAd();
    ASSERT_TRUE(game.watchVideo());
    EXPECT_EQ(game.coins(), before + 3.0F * won);
}

TEST_F(QuilloAdsTest, AVideoClosedBeforeItsEndPaysNothingAndSendsNothing) {
    ASSERT_TRUE(game.winLevel());
    const float before = game.coins();
    const std::size_t mark = game.events.size();
    game.loop->rewardedVideo();
    ASSERT_TRUE(game.skipVideo());
    EXPECT_EQ(game.coins(), before);
    EXPECT_TRUE(game.eventsSince(mark).empty());
    EXPECT_FALSE(game.ads->isRewardAvailable);
    // The listener is told of the skip although no coins are paid and no event is posted.
    EXPECT_EQ(results, (std::vector<game::RewardAdResult>{game::RewardAdResult::Skipped}));
    EXPECT_TRUE(game.loop->finishedMiniGame()); // the win screen is still up
}

TEST_F(QuilloAdsTest, OfTwoRequestsInARowOnlyTheLastIsPaid) {
    ASSERT_TRUE(game.startLevel());
    const float before = game.coins();
    const int level = game.loop->currentLevel;
    // The two requests ask for different rewards, so the outcome tells which one counted:
    // unchanged coins rule out the tripled reward, while the raised level and the skip-level
    // events show that the second request was paid.
    game.ads->rewardTripleVideo();
    game.menus->skipLevelVideo();
    const std::size_t mark = game.events.size();
    ASSERT_TRUE(game.watchVideo());
    EXPECT_EQ(game.loop->currentLevel, level + 1);
    EXPECT_EQ(game.coins(), before);
    EXPECT_EQ(game.eventsSince(mark),
              rewardEvents({"attribution attribution rwskip", "analytics event rw_skip_level"}));
}

TEST_F(QuilloAdsTest, TheSecondChanceRevivesTheLostLevel) {
    ASSERT_TRUE(game.startLevel());
    // The level is lost only after the loop reports an available video, so the offer that follows
    // has a video to play.
    ASSERT_TRUE(game.harness.runUntil([&] { return game.loop->videoAvailable; }, 5.0));
    const int level = game.loop->currentLevel;
    game::RailvexManager::Instance().levelFailed();
    ASSERT_TRUE(game.harness.runUntil([&] { return game.menus->secondChanceActive; }, 3.0));
    game.menus->secondChanceClickVideo();
    const std::size_t mark = game.events.size();
    ASSERT_TRUE(game.watchVideo());
    // Here the analytics event comes before the attribution, the reverse of the skip-level reward,
    // and the comparison depends on that order.
    EXPECT_EQ(game.eventsSince(mark),
              rewardEvents({"analytics event rw_second_chance", "attribution attribution rwscnd"}));
    EXPECT_TRUE(game.loop->waitingToPlayMiniGame());
    EXPECT_FALSE(game.loop->finishedMiniGame());
    EXPECT_EQ(game.loop->currentLevel, level);
    EXPECT_EQ(game::RailvexManager::Instance().livesLeft, 1);
}

// A second-chance video skipped before it pays gives the player the offer back while its time lasts,
// and the loss screen once it is up; never an offer without a countdown or a way out.
TEST_F(QuilloAdsTest, ASecondChanceVideoThatDoesNotPayReturnsToTheOffer) {
    struct Case {
        float offerSecondsBeforeClick;
        bool offerComesBack;
    };
    // The rows click at two points of the countdown. After 0.1 s enough time is left for the offer
    // to return once the video is skipped; after 3.0 s it does not return and the loss screen
    // takes over.
    for (const Case c : {Case{0.1F, true}, Case{3.0F, false}}) {
        SCOPED_TRACE(c.offerSecondsBeforeClick);
        // Each row gets a new scene, because the previous one ends on the loss screen. The
        // fixture's own scene is alive at the same time, so RailvexManager::Instance() must mean
        // the manager built last.
        testing_support::ServicesScene scene;
        ASSERT_TRUE(scene.startLevel());
        ASSERT_TRUE(scene.harness.runUntil([&] { return scene.loop->videoAvailable; }, 5.0));
        game::RailvexManager::Instance().levelFailed();
        ASSERT_TRUE(scene.harness.runUntil([&] { return scene.menus->secondChanceActive; }, 3.0));
        scene.harness.seconds(c.offerSecondsBeforeClick);
        scene.menus->secondChanceClickVideo();
        ASSERT_TRUE(scene.skipVideo());
        EXPECT_EQ(scene.menus->secondChanceActive, c.offerComesBack);
        // Waiting for the full countdown outlasts whatever was left of a returned offer, so both
        // rows have to end on the loss screen.
        scene.harness.seconds(scene.menus->secondChanceTime);
        EXPECT_FALSE(scene.menus->secondChanceActive) << "the countdown ran out";
        EXPECT_TRUE(scene.loop->finishedMiniGame()) << "the loss screen takes retry";
        EXPECT_FALSE(scene.loop->waitingToPlayMiniGame());
    }
}

TEST_F(QuilloAdsTest, TheSkipLevelVideoCountsTheLevelWithoutAWin) {
    ASSERT_TRUE(game.startLevel());
    const int level = game.loop->currentLevel;
    game.menus->skipLevelVideo();
    const std::size_t mark = game.events.size();
    ASSERT_TRUE(game.watchVideo());
    EXPECT_EQ(game.loop->currentLevel, level + 1);
    // The store is read as well as the loop, which shows that the new level is saved and not just
    // held in memory.
    EXPECT_EQ(game.store().GetInt("currentLevel", 0), level + 1);
    EXPECT_TRUE(game.loop->waitingToPlayMiniGame());
    EXPECT_EQ(game.eventsSince(mark),
              rewardEvents({"attribution attribution rwskip", "analytics event rw_skip_level"}));
}

TEST_F(QuilloAdsTest, TheRewardFeaturesKindsPayTheirFeatureOnceAndSendTheirEvents) {
    struct Case {
        // Pointers to members let one loop serve all the kinds: select is the method that chooses
        // the kind, payout the callback field that must be called when its video is paid.
        void (game::QuilloAds::*select)();
        std::function<void()> game::QuilloAds::*payout;
        const char* kind;
        Events events;
    };
    const std::vector<Case> cases{
        {&game::QuilloAds::rewardWatchAndGetVideo,
         &game::QuilloAds::watchAndGetPaid,
         "watch and get",
         {"attribution attribution rwwtch"}},
        {&game::QuilloAds::rewardOneTimeOfferVideo,
         &game::QuilloAds::oneTimeOfferPaid,
         "one-time offer",
         {"attribution attribution rwonet"}},
        {&game::QuilloAds::rewardChestVideo,
         &game::QuilloAds::chestPaid,
         "chest",
         {"attribution attribution rwchst"}},
        {&game::QuilloAds::rewardSmallChestVideo,
         &game::QuilloAds::smallChestPaid,
         "small chest",
         {"attribution attribution rwsmch", "analytics event rw_small_chest_room"}},
        {&game::QuilloAds::rewardJackpotVideo,
         &game::QuilloAds::jackpotPaid,
         "jackpot",
         {"attribution attribution rwjkpt", "analytics event rw_jackpot"}},
    };
    ASSERT_TRUE(game.reachWaitingLevel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        int paid = 0;
        game.ads->*c.payout = [&paid] { ++paid; };
        // Showing without a loaded video ends in a Failed result, and the previous row has used
        // one up, so the loop waits here for the next.
        ASSERT_TRUE(game.harness.runUntil([&] { return game.ads->IsRewardedAdReady(); }, 2.0));
        std::invoke(c.select, *game.ads);
        game.ads->ShowRewardedAd();
        const std::size_t mark = game.events.size();
        ASSERT_TRUE(game.watchVideo());
        EXPECT_EQ(game.eventsSince(mark), rewardEvents(c.events));
        EXPECT_EQ(paid, 1);
    }
}

TEST_F(QuilloAdsTest, WithNoVideoReadyTheListenerHearsOfTheFailureAndNothingIsPaid) {
    LogCapture log;
    // The fill rate drops to zero before the scene is run towards the waiting level, so no video
    // gets loaded on the way.
    game.service().configure({.loadLatencySeconds = 0.1, .fillRate = 0.0});
    ASSERT_TRUE(game.reachWaitingLevel());
    const std::size_t mark = game.events.size();
    game.ads->rewardJackpotVideo();
    game.ads->ShowRewardedAd();
    game.harness.seconds(0.5);
    EXPECT_EQ(results, (std::vector<game::RewardAdResult>{game::RewardAdResult::Failed}));
    EXPECT_FALSE(game.service().isShowing());
    EXPECT_TRUE(game.eventsSince(mark).empty());
    EXPECT_EQ(log.count("ads: rewarded video not shown (no video ready)"), 1);
}

TEST_F(QuilloAdsTest, AFailedLoadIsRetriedAfterThreeSeconds) {
    LogCapture log;
    // A single failure is ordered, so the first retry is also the load that succeeds.
    game.service().failNextLoads(1);
    ASSERT_TRUE(
        game.harness.runUntil([&] { return log.count("ads: rewarded video failed to load") > 0; }, 2.0));
    // The check falls 0.2 s before the retry is due. The 0.5 s allowed afterwards covers those 0.2
    // s and the 0.1 s load latency from quickSettings, so a much later retry would fail the test.
    game.harness.seconds(game::QuilloAds::reloadDelaySeconds - 0.2);
    EXPECT_FALSE(game.ads->IsRewardedAdReady());
    EXPECT_TRUE(game.harness.runUntil([&] { return game.ads->IsRewardedAdReady(); }, 0.5));
}

TEST_F(QuilloAdsTest, ShowingRequestsTheNextVideoAtOnce) {
    ASSERT_TRUE(game.reachWaitingLevel());
    game.ads->ShowRewardedAd();
    ASSERT_TRUE(game.videoShows());
    // Twice the 0.1 s load latency, yet far below the 3 s retry delay, so a video that is ready
    // now must have been requested at the showing.
    game.harness.seconds(0.2);
    EXPECT_TRUE(game.ads->IsRewardedAdReady()); // loaded while the first one plays
}

TEST_F(QuilloAdsTest, TapsOnTheVideoNeverStartTheLevelUnderneath) {
    ASSERT_TRUE(game.reachWaitingLevel());
    game.ads->ShowRewardedAd();
    ASSERT_TRUE(game.videoShows());
    // A tap at this same point is how startLevel begins a waiting level, so a tap that passed
    // through the video would show up as a playing level.
    game.harness.tap(game.harness.screenCenter());
    game.harness.tap({100.0F, 100.0F});
    EXPECT_TRUE(game.loop->waitingToPlayMiniGame());
    EXPECT_FALSE(game.loop->playingMiniGame());
}

TEST(QuilloAdsSettingsTest, IdentifiersAreChecked) {
    struct Case {
        std::string text;
        bool key;
        bool unit;
    };
    const std::string key86(86, 'k');
    // Length and character set are probed separately. 84 letters plus "-_" make 86 accepted
    // characters, while 85 letters plus "!" have the right length but a refused character. A unit
    // id may use hexadecimal digits of either case; 15 digits or a final "g" fail. Both checks run
    // on every text, so neither may accept the other's form.
    const std::vector<Case> cases{
        {key86, true, false},
        {std::string(85, 'k'), false, false},
        {std::string(87, 'k'), false, false},
        {std::string(84, 'k') + "-_", true, false},
        {std::string(85, 'k') + "!", false, false},
        {"0123456789abcdef", false, true},
        {"0123456789ABCDEF", false, true},
        {"0123456789abcde", false, false},
        {"0123456789abcdeg", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::QuilloAds::wellFormedSdkKey(c.text), c.key);
        EXPECT_EQ(game::QuilloAds::wellFormedAdUnitId(c.text), c.unit);
    }
}

TEST(QuilloAdsSettingsTest, MalformedIdentifiersAreReportedWithoutTheKeyAndTheGameStillStarts) {
    LogCapture log;
    game::GameSettings settings = ServicesScene::quickSettings();
    // The settings are changed before the scene is built, because its GameConfig receives them in
    // the constructor.
    settings.adSdkKey = "short-but-secret-key";
    settings.rewardedAdUnitId = "not-a-unit";
    ServicesScene game(settings);
    ASSERT_TRUE(game.reachWaitingLevel());
    // One second is ten times the load latency, so a video that could load would be ready by now.
    game.harness.seconds(1.0);
    EXPECT_EQ(log.count("ads: the SDK key is not 86 letters"), 1);
    EXPECT_EQ(log.count("ads: the rewarded ad unit id is not 16 hexadecimal digits"), 1);
    // The refused key must not be quoted in any log line.
    EXPECT_EQ(log.count("short-but-secret-key"), 0);
    EXPECT_FALSE(game.ads->IsRewardedAdReady());
    EXPECT_TRUE(game.ads->canStart);
}

TEST(QuilloAdsLoadTest, ABadSdkKeyForAnHourKeepsOneLoadAndOneRetryGoingAndSaysSoOnce) {
    LogCapture log;
    game::GameSettings settings = ServicesScene::quickSettings();
    settings.adSdkKey = "rejected";
    ServicesScene game(settings);
    int failures = 0;
    game.service().onLoadFailed.subscribe([&](const std::string&, engine::AdError) { ++failures; });
    constexpr double minute = 60.0;
    constexpr double hour = 60.0 * minute;
    game.harness.seconds(minute);
    // The lines of the first minute are set aside, so that the rest of the hour can be compared
    // exactly.
    const std::size_t startUpLines = log.lines().size();
    const long startUpReloads = log.count("video Reload");
    game.harness.seconds(hour - minute);

    // One retry every 3 s, and the level loop's own request every 250 frames (4.2 s at 60 fps).
    const double loopPeriod = game.loop->timeReloadAd / game.harness.scene().clock().fixedDeltaTime() / 60.0;
    // In numbers, 3600 / 3 gives 1200 retries and 3600 / 4.17 about 864 requests from the loop, so
    // the limit is about 2066. A second chain of retries running alongside would add another 1200
    // and break it. The lower limit is 1199.
    EXPECT_LE(failures, hour / game::QuilloAds::reloadDelaySeconds + hour / loopPeriod + 2.0);
    EXPECT_GE(failures, hour / game::QuilloAds::reloadDelaySeconds - 1.0); // it never gives up
    EXPECT_EQ(log.count("ads: rewarded video failed to load (no SDK key); retrying every 3 s"), 1);
    // After start-up the level loop's "video Reload" is the only line, once per request.
    const long reloads = log.count("video Reload") - startUpReloads;
    // The 59 remaining minutes are 3540 s, which allows about 850 requests.
    EXPECT_LE(reloads, (hour - minute) / loopPeriod + 1.0);
    // The counts must be equal, so one line of any other kind in those 59 minutes fails the test.
    EXPECT_EQ(static_cast<long>(log.lines().size() - startUpLines), reloads);
    EXPECT_FALSE(game.ads->IsRewardedAdReady());
}

TEST(QuilloAdsLoadTest, AVideoThatLoadsAfterFailuresEndsTheStreak) {
    LogCapture log;
    ServicesScene game;
    game.service().configure({.loadLatencySeconds = 0.1, .fillRate = 0.0});
    // At one retry every 3 s, 20 s holds several failed loads, yet the log may mention the failure
    // just once.
    game.harness.seconds(20.0);
    game.service().configure({.loadLatencySeconds = 0.1, .fillRate = 1.0});
    // 4 s spans a whole retry delay of 3 s plus the 0.1 s load, wherever in the delay the fill
    // rate was changed.
    ASSERT_TRUE(game.harness.runUntil([&] { return game.ads->IsRewardedAdReady(); }, 4.0));
    game.harness.frame(); // the loaded notification
    EXPECT_EQ(log.count("ads: rewarded video failed to load (no fill)"), 1);
    EXPECT_EQ(log.count("ads: rewarded video loaded after "), 1);
}

TEST(QuilloAdsSettingsTest, TheShippedPlaceholdersAreWellFormed) {
    // quickSettings starts from this same file, so tests that expect a video to load depend on
    // both identifiers passing.
    const game::GameSettings shipped = game::GameSettings::load(RECESS_SOURCE_DIR "/config/settings.json");
    EXPECT_TRUE(game::QuilloAds::wellFormedSdkKey(shipped.adSdkKey));
    EXPECT_TRUE(game::QuilloAds::wellFormedAdUnitId(shipped.rewardedAdUnitId));
}

} // namespace
