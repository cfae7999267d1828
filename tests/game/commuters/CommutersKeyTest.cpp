/*
 * Checks which child carries the key and when no child does. One test boards the carrier and reads
 * the key from the store; the other prepares the level again under each condition that should
 * leave the key out.
 */
#include "engine/core/Scene.h"
#include "game/minigames/commuters/CommuterKid.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"
#include "tests/game/commuters/CommutersTestSupport.h"

namespace commuters_test {
namespace {

// Returns the first child found with a key, or null when none has one.
game::CommuterKid* keyCarrier(engine::Scene& scene) {
    for (game::CommuterKid* kid : scene.findObjectsOfType<game::CommuterKid>()) {
        if (kid->hasKey) {
            return kid;
        }
    }
    return nullptr;
}

TEST_F(CommutersPlay, TheFirstChildCarriesTheKeyAndBoardingCatchesIt) {
    harness.store().SetInt("currentLevel", 7);
    useLevel(3);
    startLevel();
    game::CommuterKid* carrier = keyCarrier(harness.scene());
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->number, 0);
    EXPECT_TRUE(carrier->key->keyObj->activeInHierarchy());
    // Forty is more than the first bus holds, so this bus bursts, yet the key still counts as
    // caught.
    board(40);
    EXPECT_TRUE(carrier->key->caught);
    EXPECT_EQ(harness.store().GetInt("keyCaught7", 0), 1);
    EXPECT_EQ(harness.store().GetInt("keys", 0), 1);
}

TEST_F(CommutersPlay, NoChildCarriesAKeyAlreadyCaughtOrWithThreeHeldOrKeysOff) {
    struct Case {
        const char* name;
        int keyCaught, keys, keysOn;
    };
    // Unlike in the catching game, keysOn at 0 does remove the key here.
    for (const Case c : {Case{"caught", 1, 0, 1}, Case{"three held", 0, 3, 1}, Case{"keys off", 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        harness.store().SetInt("keyCaught0", c.keyCaught);
        harness.store().SetInt("keysOn", c.keysOn);
        game::KeyManager::Instance().keys = c.keys;
        commuters.prepareMiniGame();
        EXPECT_EQ(keyCarrier(harness.scene()), nullptr);
    }
}

} // namespace
} // namespace commuters_test
