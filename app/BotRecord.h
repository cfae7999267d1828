#pragma once

#include "game/bot/Bot.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace app {

// The bot's levels as JSON lines in the data folder, beside the events and the store, so a balance
// report can read a run from its folder alone: each line carries the printed level line and what
// the events do not tell (the mini-game, the coins the level paid, the reward screens met).
class BotRecord {
public:
    static constexpr std::string_view fileName = "bot.jsonl";

    explicit BotRecord(const std::filesystem::path& dataFolder);
    void add(const game::Bot::Level& level);

private:
    std::ofstream file_;
};

} // namespace app
