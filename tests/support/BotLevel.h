#pragma once

#include "game/bot/Bot.h"
#include "tests/support/GameHarness.h"

#include <optional>

namespace testing_support {

// Steps the game with the bot playing until it reports a finished level, at most `limitSeconds` of
// simulated time; the level, or nothing when none finished in time.
inline std::optional<game::Bot::Level> botPlaysLevel(GameHarness& harness, game::Bot& bot,
                                                     double limitSeconds) {
    std::optional<game::Bot::Level> level;
    harness.runUntil(
        [&] {
            bot.step();
            level = bot.takeFinishedLevel();
            return level.has_value();
        },
        limitSeconds);
    return level;
}

} // namespace testing_support
