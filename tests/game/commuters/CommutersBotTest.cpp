#include "game/bot/Bot.h"
#include "tests/game/commuters/CommutersTestSupport.h"

#include <optional>

namespace {

using commuters_test::CommutersPlay;

struct BotLevel {
    int level;
};

class CommutersBotPlays : public CommutersPlay, public ::testing::WithParamInterface<BotLevel> {};

// The bot holds and lifts its finger only: it fills each bus to one short of its capacity and wins.
TEST_P(CommutersBotPlays, AndWinsTheLevel) {
    useLevel(GetParam().level);
    loop.playOnly(game::Commuters);
    game::Bot bot(harness.scene());
    std::optional<game::Bot::Level> played;
    ASSERT_TRUE(harness.runUntil(
        [&] {
            bot.step();
            played = bot.takeFinishedLevel();
            return played.has_value();
        },
        90.0));
    EXPECT_EQ(played->miniGame, game::Commuters);
    EXPECT_EQ(played->outcome, game::Bot::Outcome::Won);
}

// The tightest table rows: 100 children for 104 seats, and the largest crowd.
INSTANTIATE_TEST_SUITE_P(TightLevels, CommutersBotPlays, ::testing::Values(BotLevel{4}, BotLevel{14}));

} // namespace
