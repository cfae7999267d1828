#pragma once

#include "game/services/GameData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The cross-promotion document. Unknown members are ignored; a missing member, or one of the wrong
// type, keeps its empty or zero value, so a document from the server can never stop the game.
struct GameList {
    std::vector<std::string> PlayNow;
    std::vector<std::string> Colors;
    std::vector<GameData> gameData;

    // Empty when the text is not JSON or its top level is not an object.
    static std::optional<GameList> parse(const std::string& text);
};

} // namespace game
