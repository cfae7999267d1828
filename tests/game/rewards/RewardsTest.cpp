#include "engine/core/GameObject.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/CoinManager.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGame.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/rewards/Chest.h"
#include "game/rewards/Jackpot.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"
#include "game/rewards/OneTimeOffer.h"
#include "game/rewards/SmallChestManager.h"
#include "game/services/QuilloAds.h"
#include "tests/support/GameHarness.h"

#include <csignal>
#include <gtest/gtest.h>
#include <numeric>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using game::MiniGamesManager;

// A level that carries a key: the player reaches it with `catchKey` and then the goal.
class KeyLevel : public game::MiniGame {
public:
    void prepareMiniGame() override {
        playing = false;
        key->startAgain();
        key->keyObj->setActive(game::Key::shownThisLevel(scene().store(), game::KeyManager::Instance().keys));
    }
    void startMiniGame() override { playing = true; }
    void reachGoal() {
        if (playing) {
            playing = false;
            MiniGamesManager::Instance().miniGameCompleted();
        }
    }

    engine::Ref<game::Key> key;
    bool playing = false;
};

game::MiniGameEntry buildKeyLevel(const game::MiniGameStage& stage) {
    game::MiniGameEntry entry;
    entry.id = game::Railvex; // every slot falls back to it: each level is this one
    entry.title = "Keys";
    entry.hint = "Tap to win";
    engine::GameObject& set = stage.scene.createObject("KeyLevelSet");
    auto& manager = set.addComponent<KeyLevel>();
    engine::GameObject& keyObject = stage.scene.createObject("LevelKey", &set.transform());
    manager.key = keyObject.addComponent<game::Key>();
    manager.key->keyObj = keyObject;
    entry.manager = manager;
    entry.set = set;
    return entry;
}

struct Rewards : ::testing::Test {
    testing_support::GameHarness harness{{.miniGames = {{"keys", &buildKeyLevel}}}};
    MiniGamesManager& loop = MiniGamesManager::Instance();

    engine::Scene& scene() { return harness.scene(); }
    bool shown(const char* name) { return scene().find(name) != nullptr; }
    float coins() { return harness.store().GetFloat("coins0", 0.0F); }

    bool tapButton(const char* name) {
        engine::GameObject* object = scene().find(name);
        if (object == nullptr) {
            ADD_FAILURE() << name << " is not on the screen";
            return false;
        }
        harness.tap(object->getComponent<engine::RectTransform>()->screenRect().center());
        return true;
    }
    bool tapIn(const std::string& parent, const char* button) {
        engine::GameObject* tile = scene().find(parent);
        if (tile == nullptr) {
            ADD_FAILURE() << parent << " is not on the screen";
            return false;
        }
        engine::Transform* child = tile->transform().find("ChestBody")->find(button);
        harness.tap(child->gameObject().getComponent<engine::RectTransform>()->screenRect().center());
        return true;
    }
    bool watchVideo() {
        auto& ads = scene().system<engine::AdMediationService>();
        if (!harness.runUntil([&] { return ads.isShowing(); }, 1.0)) {
            return false;
        }
        harness.seconds(engine::AdMediationService::videoSeconds + 0.1);
        harness.tap(ads.videoPanel()
                        .closeButton()
                        ->gameObject()
                        .getComponent<engine::RectTransform>()
                        ->screenRect()
                        .center());
        return harness.runUntil([&] { return !ads.isShowing(); }, 1.0);
    }
    bool videoReady() {
        return harness.runUntil([&] { return game::QuilloAds::Instance().IsRewardedAdReady(); }, 3.0);
    }
    // The remote defaults are in the store by then, so a test's own values stay.
    bool reachWaiting() {
        return harness.runUntil(
            [&] { return loop.waitingToPlayMiniGame() && game::Menus::Instance().loadingIsOver; }, 6.0);
    }
    // Plays one level to its win; `withKey` reaches the level's key first.
    bool winLevel(bool withKey = false) {
        if (!reachWaiting()) {
            return false;
        }
        harness.seconds(0.2);
        harness.tap(harness.screenCenter());
        if (!loop.playingMiniGame()) {
            ADD_FAILURE() << "the level did not start, phase " << static_cast<int>(loop.phase());
            return false;
        }
        if (withKey) {
            scene().findObjectOfType<KeyLevel>()->key->catchKey();
        }
        harness.seconds(0.2);
        scene().findObjectOfType<KeyLevel>()->reachGoal();
        harness.seconds(2.0);
        return true;
    }
    void continueToNextLevel() {
        tapButton("ContinueButton");
        harness.seconds(1.0);
    }
};

TEST_F(Rewards, TheThirdKeyOpensTheChestRoomOnTheWinAndVideosBuyKeysUntilAllNineAreOpen) {
    harness.store().SetInt("keys", 2);
    harness.store().SetInt("currentLevel", 7);
    game::KeyManager& keys = game::KeyManager::Instance();
    keys.keys = 2;
    ASSERT_TRUE(winLevel(true));
    EXPECT_EQ(harness.store().GetInt("keyCaught7", 0), 1);
    ASSERT_TRUE(shown("ChestMenu")) << "the room stands in for the win screen";
    EXPECT_FALSE(shown("MiniGameCompletedMenu"));
    EXPECT_EQ(harness.store().GetInt("keys", -1), 0);
    EXPECT_EQ(keys.keysLeft, 3);

    const float before = coins();
    int opened = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(tapIn("Chest" + std::to_string(opened), "ChestButton"));
            ++opened;
            harness.seconds(0.6);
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
    EXPECT_TRUE(shown("ExtraKeysNext")) << "all nine open: the continue panel, no offer";
    EXPECT_FALSE(shown("ExtraKeysMenu"));
    const int coinTotal = std::accumulate(keys.prizes.begin(), keys.prizes.end(), 0);
    harness.seconds(1.5);
    EXPECT_FLOAT_EQ(coins(), before + static_cast<float>(coinTotal));
    ASSERT_TRUE(tapButton("ChestRoomContinueButton"));
    harness.seconds(0.5);
    EXPECT_TRUE(shown("MiniGameCompletedMenu"));
}

TEST_F(Rewards, ACaughtKeyIsNotShownAgainInAReplayOfItsLevel) {
    harness.store().SetInt("currentLevel", 3);
    harness.store().SetInt("keyCaught3", 1);
    ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 6.0));
    EXPECT_FALSE(shown("LevelKey"));
}

TEST_F(Rewards, TheSmallChestRoomGivesOneFreePickAndOneMoreForEachVideo) {
    ASSERT_TRUE(reachWaiting());
    harness.store().SetInt("smallChestRoom", 1);
    ASSERT_TRUE(winLevel());
    ASSERT_TRUE(shown("SmallChestMenu"));
    game::SmallChestManager& room = game::SmallChestManager::Instance();
    ASSERT_TRUE(tapIn("SmallChest0", "SmallChestButton"));
    EXPECT_EQ(room.openChest[0], 1);
    ASSERT_TRUE(videoReady());
    ASSERT_TRUE(tapIn("SmallChest1", "SmallChestButton"));
    EXPECT_EQ(room.openChest[1], 0) << "the second pick asks for a video";
    ASSERT_TRUE(watchVideo());
    EXPECT_EQ(room.openChest[1], 1);
    EXPECT_FALSE(room.freeChest);
}

TEST_F(Rewards, TheBackpackFillsOverItsLevelsAndPaysAnObjectForAVideo) {
    ASSERT_TRUE(reachWaiting());
    harness.store().SetInt("watchAndGetValue", 2);
    ASSERT_TRUE(winLevel());
    EXPECT_FALSE(shown("BackpackVideoButton"));
    continueToNextLevel();
    ASSERT_TRUE(winLevel());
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
    harness.store().SetFloat("coins0", price - 1.0F);
    ASSERT_TRUE(tapButton("OfferBuy0"));
    EXPECT_TRUE(shown("OfferBuy0")) << "one coin short";
    harness.store().SetFloat("coins0", price);
    game::CoinManager::Instance().awake();
    ASSERT_TRUE(tapButton("OfferBuy0"));
    EXPECT_FALSE(shown("OfferBuy0"));
    EXPECT_TRUE(shown("OfferBuy1"));
    EXPECT_TRUE(shown("OfferBuy2"));
}

struct JackpotDays : Rewards {
    game::LocalTime today{.year = 2026, .dayOfYear = 365, .hour = 18, .minute = 53};
    game::Jackpot& jackpot = game::Jackpot::Instance();

    void SetUp() override {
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
    EXPECT_EQ(jackpot.prizes, (std::vector<int>{1, 1, 1}));
    EXPECT_GE(coins() - before, 150.0F);
    EXPECT_LE(coins() - before, 399.0F);
    EXPECT_EQ(harness.store().GetInt("firstPrizeJackpot", 0), 1);
    EXPECT_FALSE(jackpot.spinIsReady);
    EXPECT_FALSE(shown("Controls")) << "hidden while the reels spin";
    harness.seconds(1.5);
    ASSERT_TRUE(shown("Timer"));
    EXPECT_EQ(scene().find("Timer")->getComponent<engine::Text>()->text(), "Next spin: 05h07m");

    struct Day {
        int year, day;
        bool ready;
    };
    for (const Day d : {Day{2026, 364, false}, Day{2027, 365, false}, Day{2027, 1, true}}) {
        today.year = d.year;
        today.dayOfYear = d.day;
        jackpot.checkReward();
        EXPECT_EQ(jackpot.spinIsReady, d.ready) << d.year << " day " << d.day;
    }
}

TEST(JackpotCountdown, MinutesRunFromSixtyDownToOne) {
    EXPECT_EQ(game::Jackpot::countdownText({.hour = 22, .minute = 53}), "Next spin: 01h07m");
    EXPECT_EQ(game::Jackpot::countdownText({.hour = 10, .minute = 0}), "Next spin: 13h60m");
}

} // namespace
