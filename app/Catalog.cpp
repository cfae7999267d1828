/*
 * Builds the catalogue as one JSON text from the game's own mini-game and kid-room lists, which
 * need no scene or session, so main can print it before either exists.
 */
#include "app/Catalog.h"

#include "game/minigames/MiniGames.h"
#include "game/scene/KidRoomContent.h"

#include <nlohmann/json.hpp>

namespace app {

std::string Catalog::json() {
    nlohmann::json miniGames = nlohmann::json::array();
    for (const game::MiniGameListing& listing : game::MiniGames::all()) {
        miniGames.push_back(listing.name); // listed in id order
    }
    nlohmann::json rooms = nlohmann::json::array();
    for (const game::KidRoomContent::Room& room : game::KidRoomContent::rooms()) {
        // Made an array up front, so a room without decorations gives [] and not null.
        nlohmann::json prices = nlohmann::json::array();
        for (const game::KidRoomContent::Model& decoration : room.decorations) {
            prices.push_back(decoration.price);
        }
        rooms.push_back({{"name", room.name}, {"unlockPrice", room.unlockPrice}, {"prices", prices}});
    }
    return nlohmann::json{{"minigames", miniGames}, {"rooms", rooms}}.dump(2) + "\n";
}

} // namespace app
