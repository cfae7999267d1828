#include "app/BotRecord.h"

#include <nlohmann/json.hpp>

namespace app {

BotRecord::BotRecord(const std::filesystem::path& dataFolder) : file_(dataFolder / fileName, std::ios::app) {}

void BotRecord::add(const game::Bot::Level& level) {
    const nlohmann::json line{
        {"level", level.number},
        {"minigame", level.miniGame},
        {"outcome", game::Bot::toString(level.outcome)},
        {"coins", level.coins},
        {"levelCoins", level.levelCoins},
        {"objectsOwned", level.objectsOwned},
        {"rewards", level.rewards},
    };
    file_ << line.dump() << '\n' << std::flush; // like the level lines: a killed bot keeps what it played
}

} // namespace app
