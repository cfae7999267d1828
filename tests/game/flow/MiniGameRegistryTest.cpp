/*
 * Registers a made-up mini-game and shows that the loop, the waiting screen, the camera and the
 * bot handle it through its registry entry. The entry carries the manager, the scene set, the
 * view, the hint and a factory for the bot; the bot's tap reaches the manager as input, and the
 * manager reports the win to the loop. The last two tests use other registries to check the
 * fallback to mini-game 0 and the lookup by name or id.
 */
#include "game/flow/MiniGameRegistry.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/bot/Bot.h"
#include "game/bot/BotFinger.h"
#include "game/bot/MiniGameBot.h"
#include "game/flow/MiniGame.h"
#include "game/flow/MiniGamesManager.h"
#include "tests/support/BotLevel.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using game::MiniGamesManager;

// The value is 4, which is why the waiting part looked up below is WaitingPart4.
constexpr int fakeId = game::Organize;
// A place well away from the origin, so an exact match shows that the camera took the entry's
// view.
constexpr engine::Vector3 fakeEye{120.0F, 40.0F, -60.0F};

// A mini-game that only this test knows: a tap during play wins it.
class FakeManager : public game::MiniGame {
public:
    void prepareMiniGame() override {
        // Counts the calls, so a test can tell one preparation from several.
        ++prepared;
        playing = false;
    }
    void startMiniGame() override { playing = true; }
    void fixedUpdate() override {
        if (playing && scene().input().pointerWentDown()) {
            // Cleared before the win is reported, so a later tap cannot report the same level
            // twice.
            playing = false;
            MiniGamesManager::Instance().miniGameCompleted();
        }
    }

    int prepared = 0;
    bool playing = false;
};

class FakeBot : public game::MiniGameBot {
public:
    void play(game::BotFinger& finger) override {
        // Starts a tap only while the finger is up, so a press already under way is left to
        // finish.
        if (!finger.held()) {
            finger.tap({540.0F, 900.0F});
        }
    }
};

// Leaves the entry's name unset; the name "fake" stands in the listing that points to this
// function.
game::MiniGameEntry buildFake(const game::MiniGameStage& stage) {
    game::MiniGameEntry entry;
    entry.id = fakeId;
    entry.title = "Fake";
    entry.hint = "Tap the fake";
    entry.manager = stage.scene.createObject("FakeManager").addComponent<FakeManager>();
    entry.set = stage.scene.createObject("FakeSet");
    entry.view.position = fakeEye;
    // Each call makes a new bot and hands its ownership to the caller.
    entry.makeBot = [](engine::Scene&) { return std::make_unique<FakeBot>(); };
    return entry;
}

struct FakeMiniGame : ::testing::Test {
    // Mini-game 0, which every dispatch falls back to, and the fake in the place of id 4's own.
    static std::vector<game::MiniGameListing> withFake() {
        return {game::MiniGames::all().front(), {"fake", &buildFake}};
    }

    testing_support::GameHarness harness{{.miniGames = withFake()}};
    MiniGamesManager& loop = MiniGamesManager::Instance();

    // The position must be in the store before the loop prepares its first level, or that level
    // would be mini-game 0.
    void waitForFakeLevel() {
        harness.store().SetInt("currentMiniGame", fakeId); // the default rotation has 4 at position 4
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        // Gives the loading screen time to go, so that taps reach the level.
        harness.seconds(1.0);
    }
};

TEST_F(FakeMiniGame, TheLoopTheScreensAndTheCameraTakeARegisteredMiniGame) {
    waitForFakeLevel();
    EXPECT_EQ(loop.currentMiniGame, fakeId);
    auto* manager = harness.scene().findObjectOfType<FakeManager>();
    ASSERT_NE(manager, nullptr);
    // Exactly one: the fake was the first level prepared, and it was not prepared again while
    // waiting.
    EXPECT_EQ(manager->prepared, 1);

    engine::GameObject* part = harness.scene().find("WaitingPart4");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->transform().find("Hint")->gameObject().getComponent<engine::Text>()->text(),
              "Tap the fake");
    EXPECT_NE(harness.scene().find("FakeSet"), nullptr);
    // Mini-game 0 is registered as well, yet its set must not be found while the fake is the
    // current one.
    EXPECT_EQ(harness.scene().find("RailvexSet"), nullptr);
    EXPECT_EQ(harness.scene().find("LeverConsole"), nullptr) << "the train's console rides on the camera";

    const auto* camera = harness.scene().findObjectOfType<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform().position(), fakeEye);
}

TEST_F(FakeMiniGame, TheBotPlaysItThroughItsOwnPlayer) {
    waitForFakeLevel();
    game::Bot bot(harness.scene());
    const auto level = testing_support::botPlaysLevel(harness, bot, 20.0);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->miniGame, fakeId);
    EXPECT_EQ(level->outcome, game::Bot::Outcome::Won);
    // The bot's win went through the loop, which counted the level.
    EXPECT_EQ(loop.currentLevel, 1);
}

TEST(MiniGameRegistry, AnIdWithoutAnEntryIsPlayedAndShownAsMiniGameZero) {
    testing_support::GameHarness harness{{.miniGames = {game::MiniGames::all().front()}}};
    auto& loop = MiniGamesManager::Instance();
    harness.store().SetInt("currentMiniGame", 2); // mini-game 0 alone in this registry
    ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
    const auto& registry = game::MiniGameRegistry::Instance();
    // played() turns an id without an entry into the one that is really run, here 2 into 0.
    EXPECT_EQ(registry.played(loop.currentMiniGame), game::Railvex);
    EXPECT_NE(harness.scene().find("RailvexSet"), nullptr);
    EXPECT_NE(harness.scene().find("WaitingPart0"), nullptr);
    harness.seconds(1.0); // the loading screen
    harness.tap(harness.screenCenter());
    ASSERT_TRUE(loop.playingMiniGame());
    EXPECT_NE(harness.scene().find("TrainHearts"), nullptr) << "the hearts of the train run it plays";
}

TEST(MiniGameRegistry, FindsByNameOrIdAndRefusesATakenId) {
    testing_support::GameHarness harness;
    auto& registry = game::MiniGameRegistry::Instance();
    EXPECT_EQ(registry.find("railvex"), game::Railvex);
    EXPECT_EQ(registry.find("0"), game::Railvex);
    EXPECT_EQ(registry.find("nothing"), std::nullopt);
    EXPECT_EQ(registry.find(""), std::nullopt);
    // The twin sets no id, so the test counts on the default being the one Railvex holds. The
    // refusal shows in the first entry keeping its name.
    game::MiniGameEntry twin;
    twin.name = "twin";
    registry.add(twin);
    EXPECT_EQ(registry.entry(game::Railvex).name, "railvex");
}

} // namespace
