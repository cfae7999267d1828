/*
 * Checks the exact order in which analytics, attribution, progression and social events are
 * recorded as levels start and end and as the app resumes. The level tests store a number of
 * completed levels, note the length of the event list, act once, and compare what eventsSince
 * returns from that mark. Because whole lists are compared, an extra, missing or reordered event
 * fails the test.
 */
#include "tests/game/services/ServicesScene.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ServicesScene;
using Events = std::vector<std::string>;

// The stored value counts completed levels, so the level played is one higher: 8 gives level_09
// and 99 gives level one hundred.
ServicesScene atLevel(int completedLevels) {
    return ServicesScene(ServicesScene::quickSettings(), [completedLevels](engine::SettingsStore& s) {
        s.SetInt("currentLevel", completedLevels);
    });
}

TEST(AnalyticsEventsTest, StartingLevelNineSendsThePlainThenTheIndexedEvents) {
    ServicesScene game = atLevel(8);
    ASSERT_TRUE(game.reachWaitingLevel());
    // Marked between the waiting screen and the start, so the start's own events are compared; the
    // completion tests mark after the start to leave them out.
    const std::size_t mark = game.events.size();
    ASSERT_TRUE(game.startLevel());
    EXPECT_EQ(game.eventsSince(mark),
              (Events{"analytics event level_started", "analytics event level_09_started",
                      "progression started level_09"}));
}

// Unlike level five below, level one hundred sends neither an indexed event nor a progression one.
TEST(AnalyticsEventsTest, CompletingLevelOneHundredSendsOnlyThePlainEventAndTheTokenTwice) {
    ServicesScene game = atLevel(99);
    ASSERT_TRUE(game.startLevel());
    const std::size_t mark = game.events.size();
    game::RailvexManager::Instance().miniGameCompleted();
    EXPECT_EQ(game.eventsSince(mark),
              (Events{"attribution attribution lvlcmp", "analytics event level_completed",
                      "attribution attribution lvlcmp"}));
}

TEST(AnalyticsEventsTest, TheFifthLevelsMilestonePrecedesTheTwoLevelCompletedTokens) {
    ServicesScene game = atLevel(4);
    ASSERT_TRUE(game.startLevel());
    const std::size_t mark = game.events.size();
    game::RailvexManager::Instance().miniGameCompleted();
    EXPECT_EQ(game.eventsSince(mark),
              (Events{"attribution attribution lvl005", "attribution attribution lvlcmp",
                      "analytics event level_completed", "attribution attribution lvlcmp",
                      "analytics event level_05_completed", "progression completed level_05"}));
}

TEST(AnalyticsEventsTest, StartUpStartsProgressionAndRecordsAnActivationOnEveryResume) {
    ServicesScene game;
    game.harness.frames(2);
    const Events startUp{"progression service start", "social service initialise", "social app activate"};
    // The size is asserted first, since begin() + 3 on a shorter list would be undefined.
    ASSERT_GE(game.events.size(), startUp.size());
    EXPECT_EQ(Events(game.events.begin(), game.events.begin() + 3), startUp);

    auto& ads = *game.harness.scene().findObjectOfType<game::Ads>();
    const std::size_t mark = game.events.size();
    ads.onApplicationPause(true);
    ads.onApplicationPause(false);
    EXPECT_EQ(game.eventsSince(mark), (Events{"social app activate"}));
}

TEST(AnalyticsEventsTest, AResumeBeforeTheSocialServiceIsReadyStillRecordsOneActivation) {
    ServicesScene game;
    auto& ads = *game.harness.scene().findObjectOfType<game::Ads>();
    // No frame has been run by the test yet, so this resume comes ahead of the start-up events;
    // the count of one shows that it is neither lost nor doubled.
    ads.onApplicationPause(false);
    game.harness.frames(2);
    EXPECT_EQ(std::count(game.events.begin(), game.events.end(), "social app activate"), 1);
}

} // namespace
