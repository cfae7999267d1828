/*
 * Checks the key on the plank track: the train collects it on the way to the finish, and none is
 * shown if that level's key was caught before or three keys are held. The manager keeps several
 * keys, so shownKey() picks the one active in the hierarchy, or null.
 */
#include "engine/core/GameObject.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"
#include "tests/game/plank/PlankTestSupport.h"

namespace plank_test {
namespace {

// The key of the set being played.
game::Key* shownKey(PlankManager& manager) {
    for (const auto& key : manager.keys) {
        if (key && key->activeInHierarchy()) {
            return key->getComponent<game::Key>();
        }
    }
    return nullptr;
}

TEST_F(PlankPlay, TheTrainCollectsTheKeyOnTheTrackOnItsWayToTheFinish) {
    harness.store().SetInt("currentLevel", 4); // the key's level number; the loop's count stays
    startLevel();
    game::Key* key = shownKey(manager);
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->caught);
    for (std::size_t i = 0; i < planks().size(); ++i) {
        crossGap();
    }
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() == game::MiniGamesManager::Phase::Won; }, 20.0));
    EXPECT_TRUE(key->caught);
    EXPECT_EQ(harness.store().GetInt("keyCaught4", 0), 1);
    EXPECT_EQ(game::KeyManager::Instance().keys, 1);
}

TEST_F(PlankPlay, ALevelWhoseKeyWasCaughtOrWithThreeKeysHeldShowsNone) {
    waitForLevel();
    harness.store().SetInt("keyCaught0", 1);
    useSet(0);
    EXPECT_EQ(shownKey(manager), nullptr);
    // Each obstacle is removed before the next is set, so each is tested alone. The set is
    // prepared again after every change, and the last round shows that the key returns.
    harness.store().SetInt("keyCaught0", 0);
    game::KeyManager::Instance().keys = 3;
    useSet(0);
    EXPECT_EQ(shownKey(manager), nullptr);
    game::KeyManager::Instance().keys = 0;
    useSet(0);
    EXPECT_NE(shownKey(manager), nullptr);
}

} // namespace
} // namespace plank_test
