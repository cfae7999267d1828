/*
 * Lets the bot play the locker level in a fresh harness for each of ten seeds, one bot step per
 * poll, and expects a win within 60 seconds each time.
 */
#include "game/bot/Bot.h"
#include "game/flow/MiniGamesManager.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr int lockerPosition = 4; // of mini-game 4 in the default rotation

TEST(OrganizeBot, WinsTheLockerLevelByDragsOverSeeds) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        testing_support::GameHarness harness{{.seed = seed}};
        harness.store().SetInt("currentMiniGame", lockerPosition);
        game::Bot bot(harness.scene());
        std::optional<game::Bot::Level> level;
        ASSERT_TRUE(harness.runUntil(
            [&] {
                bot.step();
                // Kept outside the lambda: the poll needs just "a level ended", the checks below
                // need its game and outcome.
                level = bot.takeFinishedLevel();
                return level.has_value();
            },
            60.0))
            << "seed " << seed;
        EXPECT_EQ(level->miniGame, game::Organize) << "seed " << seed;
        EXPECT_EQ(level->outcome, game::Bot::Outcome::Won) << "seed " << seed;
    }
}

} // namespace
