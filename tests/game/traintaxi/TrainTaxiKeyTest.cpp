/*
 * Checks that the running train picks up a set's key and that the catch is stored under the
 * current level number. Both tests write the settings store first and then call useSet, because
 * the key is shown or hidden when the level is prepared. shownKey reads that outcome from the
 * set's active objects.
 */
#include "engine/core/GameObject.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"
#include "tests/game/traintaxi/TrainTaxiTestSupport.h"

namespace traintaxi_test {
namespace {

// The key of the set being played.
game::Key* shownKey(game::TrainTaxiManager& taxi) {
    for (const auto& key : taxi.keys) {
        if (key && key->activeInHierarchy()) {
            return key->getComponent<game::Key>();
        }
    }
    return nullptr;
}

TEST_F(TrainTaxiPlay, TheTrainCollectsTheKeyOnItsWayIntoTheFirstJunction) {
    harness.store().SetInt("currentLevel", 9);
    useSet(0);
    const int held = game::KeyManager::Instance().keys;
    game::Key* key = shownKey(taxi);
    ASSERT_NE(key, nullptr);
    startLevel();
    ASSERT_TRUE(reachJunction());
    EXPECT_TRUE(key->caught);
    EXPECT_FALSE(key->keyObj->activeSelf());
    EXPECT_EQ(harness.store().GetInt("keyCaught9", 0), 1);
    EXPECT_EQ(game::KeyManager::Instance().keys, held + 1);
}

TEST_F(TrainTaxiPlay, NoKeyLiesOnTheLinesWhenCaughtBeforeOrKeysAreOff) {
    harness.store().SetInt("keyCaught0", 1);
    useSet(1);
    EXPECT_EQ(shownKey(taxi), nullptr);
    harness.store().SetInt("keyCaught0", 0);
    harness.store().SetInt("keysOn", 0);
    useSet(1);
    EXPECT_EQ(shownKey(taxi), nullptr);
    harness.store().SetInt("keysOn", 1);
    // With both settings restored the key is back, so the two empty results above came from the
    // settings, not from a set without a key.
    useSet(1);
    EXPECT_NE(shownKey(taxi), nullptr);
}

} // namespace
} // namespace traintaxi_test
