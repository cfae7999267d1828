/*
 * Checks how GameList::parse turns the promotion document into button texts, colours, games and
 * their videos. Text that is not a JSON object gives no list at all, while a wrong type inside an
 * object costs only that value or entry and leaves the rest readable.
 */
#include "game/services/GameList.h"

#include <gtest/gtest.h>

namespace {

using game::GameList;

// The unknown members are "extra" at the top level and "future" inside a game. VideoContent in the
// document fills the member called videos.
TEST(GameList, ReadsEveryMemberAndIgnoresUnknownOnes) {
    const auto list = GameList::parse(R"({
        "PlayNow": ["Play", "Go"], "Colors": ["FF0000"], "extra": {"x": 1},
        "gameData": [{"gameName": "Bus", "bundleID": "com.other.bus", "index": 2, "available": true,
                      "availableOnAndroid": true, "clickTrackerURL": "https://t/{0}/{1}",
                      "impressionTrackerURL": "https://i", "future": [1],
                      "VideoContent": [{"name": "bus", "available": true, "link": "https://v/bus.mp4"}]}]})");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->PlayNow, (std::vector<std::string>{"Play", "Go"}));
    EXPECT_EQ(list->Colors, (std::vector<std::string>{"FF0000"}));
    ASSERT_EQ(list->gameData.size(), 1U);
    const game::GameData& g = list->gameData[0];
    EXPECT_EQ(g.gameName, "Bus");
    EXPECT_EQ(g.bundleID, "com.other.bus");
    EXPECT_EQ(g.index, 2);
    EXPECT_TRUE(g.available);
    EXPECT_TRUE(g.availableOnAndroid);
    EXPECT_EQ(g.clickTrackerURL, "https://t/{0}/{1}");
    EXPECT_EQ(g.impressionTrackerURL, "https://i");
    ASSERT_EQ(g.videos.size(), 1U);
    EXPECT_EQ(g.videos[0].name, "bus");
    EXPECT_TRUE(g.videos[0].available);
    EXPECT_EQ(g.videos[0].link, "https://v/bus.mp4");
}

TEST(GameList, WrongTypesAndOutOfRangeNumbersKeepEmptyValues) {
    const auto list = GameList::parse(R"({"PlayNow": "Play", "Colors": [1, "00FF00", null],
        "gameData": [7, {"gameName": 3, "index": 1e30, "available": "yes", "VideoContent": {"name": "x"}},
                     {"index": 99999999999}, {"index": -4}]})");
    ASSERT_TRUE(list.has_value());
    // A plain string is not taken as a list of one. In Colors only the bad elements are dropped,
    // and in gameData the 7 is dropped, so four entries become three and gameData[0] is the second
    // one written.
    EXPECT_TRUE(list->PlayNow.empty());
    EXPECT_EQ(list->Colors, (std::vector<std::string>{"00FF00"}));
    ASSERT_EQ(list->gameData.size(), 3U);
    EXPECT_EQ(list->gameData[0].gameName, "");
    // 1e30 and 99999999999 do not fit a 32-bit int, whose maximum is 2147483647, so the index
    // stays 0; -4 fits and is kept.
    EXPECT_EQ(list->gameData[0].index, 0);
    EXPECT_FALSE(list->gameData[0].available);
    EXPECT_TRUE(list->gameData[0].videos.empty());
    EXPECT_EQ(list->gameData[1].index, 0);
    EXPECT_EQ(list->gameData[2].index, -4);
}

TEST(GameList, RefusesTextThatIsNotAJsonObject) {
    // The array, the quoted string and null are valid JSON but not objects, so parsing without an
    // error is not enough.
    for (const char* text : {"", "not json", "[1,2]", "\"GameList\"", "{\"PlayNow\": [", "null"}) {
        EXPECT_FALSE(GameList::parse(text).has_value()) << text;
    }
}

} // namespace
