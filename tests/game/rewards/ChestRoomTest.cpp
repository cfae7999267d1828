/*
 * Follows the chest room from the win that opens it, through tapped chests and their rewards, to a
 * later visit. The fixture gives the player two keys and wins a level that carries the third.
 * Tests then look chests up by the prize they hold instead of assuming a layout, and run the
 * harness on between taps so that the opening clips can play. A last test hands the room to the
 * bot.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/bot/Bot.h"
#include "game/kidroom/KidRoomRewardObject.h"
#include "tests/game/rewards/RewardsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace rewards_test {
namespace {

// An effect is a list of particle systems; the sum is zero only if none of them holds a particle.
int particlesOf(const game::Chest::Effects& effects) {
    int count = 0;
    for (const auto& effect : effects) {
        count += effect->particleCount();
    }
    return count;
}

bool anyPlaying(const game::Chest::Effects& effects) {
    return std::any_of(effects.begin(), effects.end(),
                       [](const auto& effect) { return effect->isPlaying(); });
}

// The chest room after a won level that brought the third key.
struct ChestRoom : Rewards {
    game::KeyManager& keys = game::KeyManager::Instance();

    bool openRoom() {
        // The count goes into the store and into the live manager, so the two agree before the win
        // adds the third key.
        harness.store().SetInt("keys", 2);
        keys.keys = 2;
        return winLevel(true) && shown("ChestRoom") && shown("ChestMenu");
    }
    // Index of the first chest with this kind of prize: 0 for coins, 1 for the object. With kinds
    // 0, 0, 1 the object chest is 2. If no chest matches, the result is the size of the list,
    // which chest() must not be given.
    int chestWith(int whichPrize) const {
        return static_cast<int>(std::find(keys.whichPrize.begin(), keys.whichPrize.end(), whichPrize) -
                                keys.whichPrize.begin());
    }
    game::Chest& chest(int number) { return *keys.chests[static_cast<std::size_t>(number)]; }
    // The qualified call is needed because this overload hides the base one that takes a name.
    bool tapChest(int number) { return RewardsGame::tapChest("Chest" + std::to_string(number)); }
    engine::Vector2 onScreen(const game::Chest& opened) {
        // The anchor's world position is projected by the main camera and its depth dropped, to
        // compare it with UI rectangles.
        const engine::Vector3 at = engine::Camera::main(scene())->worldToScreenPoint(
            opened.transform().find("RewardAnchor")->position());
        return {at.x, at.y};
    }
};

TEST_F(ChestRoom, TheOpeningClipBurstsTheChestAndShowsItsRewardWhereItStood) {
    ASSERT_TRUE(openRoom());
    const int coinChest = chestWith(0);
    const int objectChest = chestWith(1);
    ASSERT_TRUE(tapChest(coinChest));
    harness.seconds(0.1);
    ASSERT_TRUE(tapChest(coinChest)) << "the chest is still there while its lid opens";
    EXPECT_EQ(keys.keysLeft, 2) << "a second tap on an opening chest spends no key";
    ASSERT_TRUE(tapChest(objectChest));
    // By now the coin chest has had 0.8 s since its first tap and the object chest 0.7 s, enough
    // for both clips to hide their chests.
    harness.seconds(0.7);

    for (const int number : {coinChest, objectChest}) {
        EXPECT_FALSE(chest(number).chestObj->activeSelf()) << "chest " << number;
        EXPECT_GT(particlesOf(chest(number).chestExplosion), 0) << "chest " << number << " burst";
    }
    // The extra burst belongs to the object chest alone, so the coin chest serves as the
    // counter-check.
    EXPECT_GT(particlesOf(chest(objectChest).bestPrizeExplosion), 0);
    EXPECT_EQ(particlesOf(chest(coinChest).bestPrizeExplosion), 0);

    const game::Chest& coins = chest(coinChest);
    ASSERT_TRUE(coins.textReward->activeInHierarchy());
    EXPECT_EQ(coins.priceText.front()->text(), game::CoinManager::displayPrice(static_cast<float>(
                                                   keys.prizes[static_cast<std::size_t>(coinChest)])));
    EXPECT_TRUE(coins.textReward->transform()
                    .parent()
                    ->gameObject()
                    .getComponent<engine::RectTransform>()
                    ->screenRect()
                    .contains(onScreen(coins)))
        << "the amount shows over the chest's place";
    EXPECT_TRUE(chest(objectChest).shopObjReward->gameObject().activeInHierarchy());
    EXPECT_FALSE(chest(objectChest).textReward->activeSelf());
}

TEST_F(ChestRoom, TheNextVisitFindsEveryChestClosedAgain) {
    ASSERT_TRUE(openRoom());
    const int objectChest = chestWith(1);
    ASSERT_TRUE(tapChest(objectChest));
    // Spends the two remaining keys on the lowest chests other than the object chest: if that is
    // 1, chests 0 and 2 are tapped. With no key left, the no-thanks button can appear.
    for (int number = 0, taps = 1; taps < 3; ++number) {
        if (number != objectChest) {
            ASSERT_TRUE(tapChest(number));
            ++taps;
        }
    }
    harness.seconds(0.7);
    ASSERT_TRUE(harness.runUntil([&] { return shown("NoThanksKeysButton"); }, 6.0));
    ASSERT_TRUE(tapButton("NoThanksKeysButton"));
    harness.seconds(0.5);
    EXPECT_FALSE(shown("ChestRoom"));
    EXPECT_FALSE(shown("ChestMenu"));
    continueToNextLevel();

    // The same chest objects are looked at again, so whatever the first visit opened, showed or
    // started must have been put back.
    ASSERT_TRUE(openRoom());
    for (int number = 0; number < static_cast<int>(keys.chests.size()); ++number) {
        const game::Chest& again = chest(number);
        EXPECT_TRUE(again.chestObj->activeSelf()) << "chest " << number;
        EXPECT_NEAR(again.chestObj->transform().find("Lid")->localEulerAngles().x, 0.0F, 0.01F)
            << "chest " << number << " has its lid shut";
        EXPECT_FALSE(again.textReward->activeSelf()) << "chest " << number;
        EXPECT_FALSE(again.shopObjReward->gameObject().activeSelf()) << "chest " << number;
        EXPECT_FALSE(anyPlaying(again.bestPrizeExplosion)) << "chest " << number;
    }
    ASSERT_TRUE(tapChest(0));
    EXPECT_EQ(keys.keysLeft, 2) << "the new layout opens as the first did";
}

TEST_F(ChestRoom, TheBotSpendsItsKeysOnTheChestsAndPlaysOn) {
    harness.store().SetInt("keys", 2);
    keys.keys = 2;
    ASSERT_TRUE(reachWaiting());
    game::Bot bot(scene());
    // The bot acts before the condition is tested, once per check, for at most 20 s.
    const auto botPlaysUntil = [&](const std::function<bool()>& done) {
        return harness.runUntil(
            [&] {
                bot.step();
                return done();
            },
            20.0);
    };
    ASSERT_TRUE(botPlaysUntil([&] { return loop.playingMiniGame(); }));
    // Key and goal are triggered by hand once play has begun, which leaves the bot only the way
    // into the level and the rewards after it.
    auto& level = *scene().findObjectOfType<KeyLevel>();
    level.key->catchKey();
    level.reachGoal();
    // Waiting for the next level as well as for three used keys shows that the bot also found its
    // way out of the room.
    ASSERT_TRUE(botPlaysUntil([&] { return keys.keysUsed == 3 && loop.waitingToPlayMiniGame(); }));
    EXPECT_FALSE(shown("ChestRoom"));
}

} // namespace
} // namespace rewards_test
