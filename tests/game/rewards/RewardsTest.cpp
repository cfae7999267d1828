/*
 * Plays levels to a win or a skip and checks the rewards that follow: key and small chest rooms,
 * backpack, one-time offer and jackpot. A usual test reaches the waiting screen, writes its
 * settings to the store, finishes a level and taps through the menus that appear. That order
 * matters, because start-up copies remote defaults over the store. The jackpot fixture also
 * replaces the clock, so that days pass on command. Two tests at the end need no game and call the
 * clock and countdown functions directly.
 */
#include "engine/audio/Audio.h"
#include "game/common/Sounds.h"
#include "game/rewards/BoxManager.h"
#include "game/rewards/KeyAnimator.h"
#include "tests/game/rewards/RewardsTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <numeric>

namespace rewards_test {
namespace {

TEST_F(Rewards, TheThirdKeyOpensTheChestRoomOnTheWinAndVideosBuyKeysUntilAllNineAreOpen) {
    harness.store().SetInt("keys", 2);
    // The level number becomes part of the caught-key entry, hence keyCaught7 below.
    harness.store().SetInt("currentLevel", 7);
    game::KeyManager& keys = game::KeyManager::Instance();
    keys.keys = 2;
    ASSERT_TRUE(winLevel(true));
    EXPECT_EQ(harness.store().GetInt("keyCaught7", 0), 1);
    const auto& audio = harness.scene().system<engine::Audio>();
    EXPECT_EQ(audio.playCount(game::Sounds::name(game::Sound::Key)), 1);
    ASSERT_TRUE(shown("ChestMenu")) << "the room stands in for the win screen";
    EXPECT_FALSE(shown("MiniGameCompletedMenu"));
    // The three keys leave the store as the room opens and become the keysLeft of this visit.
    EXPECT_EQ(harness.store().GetInt("keys", -1), 0);
    EXPECT_EQ(keys.keysLeft, 3);

    const float before = coins();
    int opened = 0;
    // Three rounds of three keys open chests 0 to 8. A video refills the keys after the first and
    // second round; after the third no chest is left to sell keys for.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(tapChest("Chest" + std::to_string(opened)));
            ++opened;
            harness.seconds(0.8);
            // The counter has already moved on, so the chest just opened is opened - 1.
            EXPECT_FALSE(keys.chests[static_cast<std::size_t>(opened - 1)]->chestObj->activeSelf())
                << "the opening clip hides the chest";
        }
        EXPECT_EQ(keys.keysLeft, 0);
        if (round < 2) {
            ASSERT_TRUE(shown("ExtraKeysMenu"));
            EXPECT_FALSE(shown("ExtraKeysNext"));
            ASSERT_TRUE(videoReady());
            ASSERT_TRUE(tapButton("MoreKeysButton"));
            ASSERT_TRUE(watchVideo());
            EXPECT_EQ(keys.keysLeft, 3);
            EXPECT_FALSE(shown("ExtraKeysMenu"));
        }
    }
    EXPECT_EQ(keys.keysUsed, 9);
    EXPECT_EQ(audio.playCount(game::Sounds::name(game::Sound::Chest)), 9) << "one opening sound a chest";
    EXPECT_TRUE(shown("ExtraKeysNext")) << "all nine open: the continue panel, no offer";
    EXPECT_FALSE(shown("ExtraKeysMenu"));
    // The object chest has an entry in prizes too, which must be zero for this sum to equal the
    // coins gained.
    const int coinTotal = std::accumulate(keys.prizes.begin(), keys.prizes.end(), 0);
    harness.seconds(1.5);
    EXPECT_FLOAT_EQ(coins(), before + static_cast<float>(coinTotal));
    const auto& room = game::KidRoomManager::Instance();
    EXPECT_EQ(harness.store().GetInt(
                  game::KidRoomManager::kidStuffKey(room.whichRoom(), room.randomPrizeNumber), 0),
              1)
        << "the object chest gave its kid-room object";
    ASSERT_TRUE(tapButton("ChestRoomContinueButton"));
    harness.seconds(0.5);
    EXPECT_TRUE(shown("MiniGameCompletedMenu"));
}

TEST_F(Rewards, AFoundKeyIsAnnouncedForAMomentAndTheAnnouncementDoesNotOutliveItsCounter) {
    ASSERT_TRUE(reachWaiting());
    harness.tap(harness.screenCenter());
    ASSERT_TRUE(loop.playingMiniGame());
    const auto& panel = game::KeyAnimator::Instance().keyMenu;
    auto& level = *scene().findObjectOfType<KeyLevel>();
    level.key->catchKey();
    harness.seconds(0.2);
    EXPECT_TRUE(panel->activeInHierarchy());
    // Together with the wait above, 1.8 s after the catch: the announcement has ended by itself.
    harness.seconds(1.6);
    EXPECT_FALSE(panel->activeSelf());

    // Makes the same key catchable again for a second announcement.
    level.key->startAgain();
    level.key->catchKey();
    harness.seconds(0.2);
    ASSERT_TRUE(panel->activeSelf());
    game::Menus& menus = game::Menus::Instance();
    // The switch goes off 0.2 s after the catch and on again at 0.4 s. The check at 0.6 s is far
    // short of the 1.8 s allowed above, so a hidden panel means that the switch cancelled it, not
    // that its time ran out.
    harness.store().SetInt("keysOn", 0); // switched off remotely mid-announcement
    menus.updateKeys();
    harness.seconds(0.2);
    harness.store().SetInt("keysOn", 1);
    menus.updateKeys();
    harness.seconds(0.2);
    EXPECT_FALSE(panel->activeSelf());
}

// No setting of the offer's own: it comes every fifth level, a skipped one counting as played.
TEST_F(Rewards, TheOneTimeOfferComesEveryFifthLevelByDefault) {
    ASSERT_TRUE(reachWaiting());
    // Keeps the small chest room from coming up among the menus this test taps through.
    harness.store().SetInt("smallChestRoom", 0);
    std::vector<int> offered;
    for (int level = 1; level <= 10; ++level) {
        // Level 4 is skipped on purpose: were it not counted, the first offer would come at level
        // 6 instead of 5.
        if (level == 4) {
            ASSERT_TRUE(reachWaiting());
            harness.tap(harness.screenCenter());
            loop.skipLevel();
            harness.seconds(1.0);
        } else {
            ASSERT_TRUE(winLevel());
        }
        if (shown("OneTimeOfferMenu")) {
            offered.push_back(level);
            ASSERT_TRUE(tapButton("OfferCloseButton"));
        }
        // A skip moves on by itself; only a won level has a continue step.
        if (level != 4) {
            continueToNextLevel();
        }
    }
    EXPECT_EQ(offered, (std::vector<int>{5, 10}));
    EXPECT_EQ(harness.store().GetInt("oneTimeOfferFill", -1), 0);
}

TEST_F(Rewards, ACaughtKeyIsNotShownAgainInAReplayOfItsLevel) {
    // Both entries are written before the first frames run, so level 3 is prepared with its key
    // already marked as caught.
    harness.store().SetInt("currentLevel", 3);
    harness.store().SetInt("keyCaught3", 1);
    ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 6.0));
    EXPECT_FALSE(shown("LevelKey"));
}

TEST_F(Rewards, TheSmallChestRoomGivesOneFreePickAndOneMoreForEachVideo) {
    ASSERT_TRUE(reachWaiting());
    // A value of 1 brings the room after every won level.
    harness.store().SetInt("smallChestRoom", 1);
    ASSERT_TRUE(winLevel());
    ASSERT_TRUE(shown("SmallChestMenu"));
    game::SmallChestManager& room = game::SmallChestManager::Instance();
    ASSERT_TRUE(tapChest("SmallChest0"));
    EXPECT_EQ(room.openChest[0], 1);
    // The second tap can only ask for a video that is loaded, so readiness is checked first.
    ASSERT_TRUE(videoReady());
    ASSERT_TRUE(tapChest("SmallChest1"));
    // The chest stays closed while the video is pending; only the watched video below opens it.
    EXPECT_EQ(room.openChest[1], 0) << "the second pick asks for a video";
    ASSERT_TRUE(watchVideo());
    EXPECT_EQ(room.openChest[1], 1);
    EXPECT_FALSE(room.freeChest);
}

TEST_F(Rewards, TheBackpackFillsOverItsLevelsAndPaysAnObjectForAVideo) {
    ASSERT_TRUE(reachWaiting());
    // Two wins fill the backpack: the first leaves it half full without a button, the second
    // offers the video.
    harness.store().SetInt("watchAndGetValue", 2);
    ASSERT_TRUE(winLevel());
    EXPECT_FALSE(shown("BackpackVideoButton"));
    continueToNextLevel();
    ASSERT_TRUE(winLevel());
    // The counter is back at zero as soon as the backpack is full, before the video is watched, so
    // the reward does not depend on it any more.
    EXPECT_EQ(harness.store().GetInt("currentFillBox", -1), 0);
    ASSERT_TRUE(shown("BackpackVideoButton"));
    ASSERT_TRUE(videoReady());
    ASSERT_TRUE(tapButton("BackpackVideoButton"));
    ASSERT_TRUE(watchVideo());
    ASSERT_TRUE(shown("WatchAndGetMenu"));
    const auto& room = game::KidRoomManager::Instance();
    EXPECT_EQ(harness.store().GetInt(
                  game::KidRoomManager::kidStuffKey(room.whichRoom(), room.randomPrizeNumber), 0),
              1);
}

TEST_F(Rewards, TheOneTimeOfferSellsASlotForItsPriceOnly) {
    ASSERT_TRUE(reachWaiting());
    harness.store().SetInt("oneTimeOfferValue", 1);
    ASSERT_TRUE(winLevel());
    ASSERT_TRUE(shown("OneTimeOfferMenu"));
    const auto& room = game::KidRoomManager::Instance();
    const float price = room.oneTimeOfferPrice[0];
    // Tests both sides of the limit: one coin less than the price leaves the slot on sale, exactly
    // the price buys it.
    harness.store().SetFloat("coins0", price - 1.0F);
    ASSERT_TRUE(tapButton("OfferBuy0"));
    EXPECT_TRUE(shown("OfferBuy0")) << "one coin short";
    harness.store().SetFloat("coins0", price);
    ASSERT_TRUE(tapButton("OfferBuy0"));
    EXPECT_FALSE(shown("OfferBuy0"));
    EXPECT_TRUE(shown("OfferBuy1"));
    EXPECT_TRUE(shown("OfferBuy2"));
}

// One text is expected for each win, so the list needs as many entries as there are levels per
// box; only then does the run end on a full backpack with its counter at zero.
struct BackpackCase {
    int levelsPerBox;
    std::vector<std::string> shown;
};

class BackpackFill : public Rewards, public ::testing::WithParamInterface<BackpackCase> {};

TEST_P(BackpackFill, EachWonLevelFillsTheBackpackByItsShare) {
    ASSERT_TRUE(reachWaiting());
    harness.store().SetInt("watchAndGetValue", GetParam().levelsPerBox);
    for (const std::string& expected : GetParam().shown) {
        ASSERT_TRUE(winLevel());
        harness.seconds(2.0); // the shown value settles
        EXPECT_EQ(game::BoxManager::Instance().percentageFilledText.front()->text(), expected);
        continueToNextLevel();
    }
    EXPECT_EQ(harness.store().GetInt("currentFillBox", -1), 0);
}

// Shares are rounded to the nearest whole percent: of three levels, one gives 33.3, shown as 33,
// and two give 66.7, shown as 67. The percent sign comes first.
INSTANTIATE_TEST_SUITE_P(LevelsPerBox, BackpackFill,
                         ::testing::Values(BackpackCase{4, {"%25", "%50", "%75", "%100"}},
                                           BackpackCase{3, {"%33", "%67", "%100"}}));

TEST_F(Rewards, ASkippedLevelCountsTowardsTheRewardsButConsumesTheSmallChestRoomUnseen) {
    ASSERT_TRUE(reachWaiting());
    // The win is the first of two levels and the skip the second, so the room falls due on the
    // skip. Its counter starts again from zero although no menu is shown.
    harness.store().SetInt("smallChestRoom", 2);
    harness.store().SetInt("oneTimeOfferValue", 0);
    ASSERT_TRUE(winLevel());
    continueToNextLevel();
    ASSERT_TRUE(reachWaiting());
    harness.tap(harness.screenCenter());
    ASSERT_TRUE(loop.playingMiniGame());
    loop.skipLevel(); // the skip video paid
    harness.seconds(1.0);
    EXPECT_FALSE(shown("SmallChestMenu"));
    EXPECT_EQ(harness.store().GetInt("smallChestMenuFill", -1), 0);
    // One won and one skipped level make two; the backpack counts both alike.
    EXPECT_EQ(harness.store().GetInt("currentFillBox", -1), 2);
    EXPECT_EQ(harness.store().GetInt("oneTimeOfferFill", -1), 2) << "counted with the offer switched off";
    EXPECT_FALSE(shown("OneTimeOfferMenu"));
}

TEST_F(Rewards, AChestVideoThatPaysAfterItsChestWasOpenedPaysNothing) {
    ASSERT_TRUE(reachWaiting());
    harness.store().SetInt("smallChestRoom", 1);
    ASSERT_TRUE(winLevel());
    game::SmallChestManager& room = game::SmallChestManager::Instance();
    ASSERT_TRUE(tapChest("SmallChest0"));
    // Points the pending pick back at chest 0, which the free pick has already opened, and then
    // delivers the video's reward by a direct call.
    room.saveChest = 0; // a video asked for the chest already open
    const float before = coins();
    room.videoSmallChest();
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(room.freeChest);
}

TEST_F(Rewards, APrizeListLongerThanTheRoomIsCutAndTheDrawEnds) {
    ASSERT_TRUE(reachWaiting());
    game::KeyManager& keys = game::KeyManager::Instance();
    // Twenty prizes of 10 for nine chests. Nine entries end up used and one chest holds the
    // object, which leaves eight coin chests, or 80 coins. That sortPrizes returns at all is part
    // of the test.
    keys.prizesAmount.assign(20, 10);
    keys.sortPrizes();
    EXPECT_EQ(std::count(keys.prizeUsed.begin(), keys.prizeUsed.end(), 1), 9);
    EXPECT_EQ(std::count(keys.whichPrize.begin(), keys.whichPrize.end(), 1), 1);
    EXPECT_EQ(std::accumulate(keys.prizes.begin(), keys.prizes.end(), 0), 80);
}

struct JackpotDays : Rewards {
    // Late on day 365, so that the following day has a smaller day number in a new year.
    game::LocalTime today{.year = 2026, .dayOfYear = 365, .hour = 18, .minute = 53};
    game::Jackpot& jackpot = game::Jackpot::Instance();

    void SetUp() override {
        // The clock reads the fixture's field at each call, so a test changes the date by writing
        // to today. checkReward comes second, to judge the free spin by this date and not by the
        // device's.
        jackpot.clock = [this] { return today; };
        jackpot.checkReward();
    }
};

TEST_F(JackpotDays, TheFirstSpinPaysTheLargePrizeAndTheNextFreeSpinWaitsForANewDay) {
    ASSERT_TRUE(harness.runUntil([&] { return game::Menus::Instance().loadingIsOver; }, 6.0));
    game::Menus::Instance().openJackpot();
    EXPECT_TRUE(jackpot.spinIsReady);
    const float before = coins();
    ASSERT_TRUE(tapButton("SpinButton"));
    harness.seconds(3.2);
    // Three equal reels are the large prize, whose amount is drawn between 150 and 399 coins.
    EXPECT_EQ(jackpot.prizes, (std::vector<int>{1, 1, 1}));
    EXPECT_GE(coins() - before, 150.0F);
    EXPECT_LE(coins() - before, 399.0F);
    EXPECT_EQ(harness.store().GetInt("firstPrizeJackpot", 0), 1);
    EXPECT_FALSE(jackpot.spinIsReady);
    EXPECT_FALSE(shown("Controls")) << "hidden while the reels spin";
    harness.seconds(1.5);
    ASSERT_TRUE(shown("Timer"));
    // At 18:53 the text counts 23 - 18 = 5 hours and 60 - 53 = 7 minutes.
    EXPECT_EQ(scene().find("Timer")->getComponent<engine::Text>()->text(), "Next spin: 05h07m");

    struct Day {
        int year, day;
        bool ready;
    };
    // The spin was used on day 365 of 2026. A day earlier in that year gives no new one, nor does
    // the same day number a year later; day 1 of 2027 does.
    for (const Day d : {Day{2026, 364, false}, Day{2027, 365, false}, Day{2027, 1, true}}) {
        today.year = d.year;
        today.dayOfYear = d.day;
        jackpot.checkReward();
        EXPECT_EQ(jackpot.spinIsReady, d.ready) << d.year << " day " << d.day;
    }
}

TEST_F(JackpotDays, ALosingSpinNeverLinesUpTheFirstThreeReels) {
    // Marks the first spin as used, since that one pays the large prize whatever the draw.
    harness.store().SetInt("firstPrizeJackpot", 1);
    jackpot.prizeProbability = {0, 0, 0, 0}; // no threshold above the draw: the outcome stays
    jackpot.prize = 4;
    // The reels are random, so one spin would prove little; 200 give a forbidden line-up many
    // chances to appear.
    for (int spin = 0; spin < 200; ++spin) {
        jackpot.randomPrize();
        ASSERT_FALSE(jackpot.prizes[0] == jackpot.prizes[1] && jackpot.prizes[1] == jackpot.prizes[2]);
    }
}

TEST_F(JackpotDays, AVideoSpinRunsOnADayWhoseFreeSpinIsUsed) {
    ASSERT_TRUE(reachWaiting());
    game::Menus::Instance().openJackpot();
    ASSERT_TRUE(tapButton("SpinButton"));
    // The controls are hidden while the reels turn, so the free spin has to finish before the
    // video button can be tapped.
    harness.seconds(5.0);
    ASSERT_FALSE(jackpot.spinIsReady);
    // Taken after the free spin has paid, so only the video spin can change it.
    const float before = coins();
    ASSERT_TRUE(videoReady());
    ASSERT_TRUE(tapButton("SpinVideoButton"));
    ASSERT_TRUE(watchVideo());
    EXPECT_EQ(harness.store().GetInt("lastDay", 0), 365) << "the video spin uses up today";
    harness.seconds(3.5);
    EXPECT_FALSE(jackpot.spinIsReady);
    // The video spin may lose, so the coins need only not fall.
    EXPECT_GE(coins(), before);
}

// The calendar is the device's: the same instant reads 14 hours later on the date line's far side.
TEST(LocalTimeZone, TheSystemClockReadsTheDateOfTheDevicesTimeZone) {
    const char* saved = std::getenv("TZ");
    // Copied at once, because setenv may overwrite the text getenv points to; afterwards the
    // pointer serves only to tell whether TZ was set.
    const std::string before = saved != nullptr ? saved : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library read the changed TZ.
    tzset();
    const game::LocalTime utc = game::LocalTime::now();
    // The sign in these zone names is reversed: GMT-14 lies 14 hours ahead of UTC.
    setenv("TZ", "Etc/GMT-14", 1);
    tzset();
    const game::LocalTime east = game::LocalTime::now();
    // TZ belongs to the whole process, so it is restored, or removed if it was not set, before the
    // results are checked.
    if (saved != nullptr) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    // At 20 h UTC the other zone reads 34 % 24 = 10 h on the next day; at 5 h it reads 19 h on the
    // same day. The day may differ only when the sum reaches 24.
    EXPECT_EQ((utc.hour + 14) % 24, east.hour);
    EXPECT_EQ(east.dayOfYear != utc.dayOfYear, utc.hour + 14 >= 24);
}

TEST(JackpotCountdown, MinutesRunFromSixtyDownToOne) {
    // Hours are 23 less the current hour and minutes 60 less the current minute: 22:53 leaves 1
    // and 7. On the full hour the minutes stay at 60 and are not carried, so 10:00 reads 13h60m,
    // not 14h00m.
    EXPECT_EQ(game::Jackpot::countdownText({.hour = 22, .minute = 53}), "Next spin: 01h07m");
    EXPECT_EQ(game::Jackpot::countdownText({.hour = 10, .minute = 0}), "Next spin: 13h60m");
}

} // namespace
} // namespace rewards_test
