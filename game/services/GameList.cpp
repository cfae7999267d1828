/*
 * Turns JSON text into a GameList, checking each value's type before converting it, because the
 * library's get throws on a mismatch. The small readers fall back to an empty, false or zero
 * value; readGame and readVideo build on them, and parse applies them to the top-level object.
 * Array elements of the wrong type are dropped, so a list can be shorter than its array in the
 * document.
 */
#include "game/services/GameList.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::json;

// The result points into `object`, so it is valid only while that value lives unchanged; null
// means the member is absent.
const Json* member(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

std::string text(const Json& object, const char* name) {
    const Json* value = member(object, name);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

bool flag(const Json& object, const char* name) {
    const Json* value = member(object, name);
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

// Whole numbers in int range only; anything else keeps 0.
int number(const Json& object, const char* name) {
    const Json* value = member(object, name);
    if (value == nullptr || !value->is_number_integer()) {
        return 0;
    }
    // The library stores non-negative parsed integers as unsigned, so each kind is compared in its
    // own type: 3000000000 exceeds the int maximum and gives 0, while -5 takes the signed path
    // below.
    if (value->is_number_unsigned()) {
        const auto n = value->get<std::uint64_t>();
        return n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(n) : 0;
    }
    const auto n = value->get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? static_cast<int>(n)
                                                                                        : 0;
}

// Calls `read` on each object element of the array member; other elements are skipped.
template <class Read> void eachObject(const Json& object, const char* name, Read read) {
    const Json* array = member(object, name);
    if (array == nullptr || !array->is_array()) {
        return;
    }
    for (const Json& element : *array) {
        if (element.is_object()) {
            read(element);
        }
    }
}

std::vector<std::string> texts(const Json& object, const char* name) {
    std::vector<std::string> out;
    const Json* array = member(object, name);
    if (array == nullptr || !array->is_array()) {
        return out;
    }
    for (const Json& element : *array) {
        if (element.is_string()) {
            out.push_back(element.get<std::string>());
        }
    }
    return out;
}

VideoContent readVideo(const Json& object) {
    return {text(object, "name"), flag(object, "available"), text(object, "link")};
}

GameData readGame(const Json& object) {
    GameData game;
    game.gameName = text(object, "gameName");
    game.bundleID = text(object, "bundleID");
    game.index = number(object, "index");
    game.available = flag(object, "available");
    game.availableOnAndroid = flag(object, "availableOnAndroid");
    eachObject(object, "VideoContent", [&](const Json& video) { game.videos.push_back(readVideo(video)); });
    game.clickTrackerURL = text(object, "clickTrackerURL");
    game.impressionTrackerURL = text(object, "impressionTrackerURL");
    return game;
}

} // namespace

std::optional<GameList> GameList::parse(const std::string& text) {
    // Passing false turns exceptions off: malformed text yields a discarded value, which is not an
    // object and so ends in nullopt.
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        return std::nullopt;
    }
    GameList list;
    list.PlayNow = texts(doc, "PlayNow");
    list.Colors = texts(doc, "Colors");
    // Even an empty object adds a game, with index 0 and empty strings.
    eachObject(doc, "gameData", [&](const Json& game) { list.gameData.push_back(readGame(game)); });
    return list;
}

} // namespace game
