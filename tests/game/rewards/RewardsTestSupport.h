/*
 * Runs the whole game with one trivial level in every slot, so that tests can reach chests, keys,
 * offers and videos without playing a real mini game. KeyLevel is won by a direct call to
 * reachGoal, which reports to the same MiniGamesManager that the harness drives. RewardsGame acts
 * through taps at screen positions and waits with time limits. A usual round is winLevel, which
 * itself waits for the level to be ready, and then continueToNextLevel.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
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
#include "game/rewards/ChestButton.h"
#include "game/rewards/Jackpot.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"
#include "game/rewards/OneTimeOffer.h"
#include "game/rewards/SmallChestManager.h"
#include "game/services/QuilloAds.h"
#include "tests/support/GameHarness.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace rewards_test {

using game::MiniGamesManager;

// A level that carries a key: the player reaches it with `catchKey` and then the goal.
class KeyLevel : public game::MiniGame {
public:
    void prepareMiniGame() override {
        playing = false;
        key->startAgain();
        // Comes after startAgain, so the rule for this level has the last word on whether the key
        // is active.
        key->keyObj->setActive(game::Key::shownThisLevel(scene().store(), game::KeyManager::Instance().keys));
    }
    void startMiniGame() override { playing = true; }
    void reachGoal() {
        // The flag drops before the win is reported, so a second call in the same round, or one
        // before the start, reports nothing.
        if (playing) {
            playing = false;
            MiniGamesManager::Instance().miniGameCompleted();
        }
    }

    engine::Ref<game::Key> key;
    bool playing = false;
};

inline game::MiniGameEntry buildKeyLevel(const game::MiniGameStage& stage) {
    game::MiniGameEntry entry;
    entry.id = game::Railvex; // every slot falls back to it: each level is this one
    entry.title = "Keys";
    entry.hint = "Tap to win";
    engine::GameObject& set = stage.scene.createObject("KeyLevelSet");
    auto& manager = set.addComponent<KeyLevel>();
    engine::GameObject& keyObject = stage.scene.createObject("LevelKey", &set.transform());
    manager.key = keyObject.addComponent<game::Key>();
    // The component sits on the very object it uses as keyObj, so hiding the key deactivates its
    // own object.
    manager.key->keyObj = keyObject;
    entry.manager = manager;
    entry.set = set;
    return entry;
}

// The whole game on levels that are all the key level; `storeFolder` keeps the store on disk there.
struct RewardsGame {
    explicit RewardsGame(const std::filesystem::path& storeFolder = {})
        : harness({.storeFolder = storeFolder, .miniGames = {{"keys", &buildKeyLevel}}}) {}

    // Members are initialized in the order they are declared, so the harness is fully built before
    // loop asks for the manager's instance. Keep it first.
    testing_support::GameHarness harness;
    MiniGamesManager& loop = MiniGamesManager::Instance();

    engine::Scene& scene() { return harness.scene(); }
    bool shown(const char* name) { return scene().find(name) != nullptr; }
    float coins() { return harness.store().GetFloat("coins0", 0.0F); }

    // A missing name is recorded as a failure but does not stop the test. An object that is found
    // must have a RectTransform, as the result is used unchecked.
    bool tapButton(const char* name) {
        engine::GameObject* object = scene().find(name);
        if (object == nullptr) {
            ADD_FAILURE() << name << " is not on the screen";
            return false;
        }
        harness.tap(object->getComponent<engine::RectTransform>()->screenRect().center());
        return true;
    }
    // Taps a chest of a chest room where the player sees it: the middle of its button on the screen.
    bool tapChest(const std::string& name) {
        engine::GameObject* chest = scene().find(name);
        // A missing chest and a chest without a button both end as null here, so one check covers
        // them.
        auto* button = chest != nullptr ? chest->getComponentInChildren<game::ChestButton>() : nullptr;
        if (button == nullptr) {
            ADD_FAILURE() << name << " is not in the room";
            return false;
        }
        const auto& box = *button->gameObject().getComponent<engine::BoxCollider>();
        // The box centre is in the button's local space, so it goes to world space first and then
        // through the main camera to the screen.
        const engine::Vector3 at = engine::Camera::main(scene())->worldToScreenPoint(
            button->transform().transformPoint(box.center()));
        harness.tap({at.x, at.y});
        return true;
    }
    // Does not start the video: the caller must have asked for one. It gives the video 1 s to
    // open, stays 0.1 s beyond its length, taps the close button and gives it 1 s to go away.
    // False means it did not open or did not close in time.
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
            // The key has to be caught before reachGoal, which ends the round.
            scene().findObjectOfType<KeyLevel>()->key->catchKey();
        }
        harness.seconds(0.2);
        scene().findObjectOfType<KeyLevel>()->reachGoal();
        // The game runs on for 2 s after the win, so callers look at the state that follows it,
        // not at the frame of the win.
        harness.seconds(2.0);
        return true;
    }
    void continueToNextLevel() {
        // Checked first because tapButton fails the test when the button is absent, and this
        // prompt is not there after every level.
        if (shown("LikeNoButton")) { // the rate prompt of the third level
            tapButton("LikeNoButton");
        }
        tapButton("ContinueButton");
        harness.seconds(1.0);
    }
};

struct Rewards : ::testing::Test, RewardsGame {};

} // namespace rewards_test
