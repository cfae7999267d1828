/*
 * Follows remote configuration from the fetch to the values in the game's store and the menus that
 * react to them, against a local server or a closed port. Defaults are stored first; fetched
 * values then replace them and are also saved to a file, from which the next start takes them. The
 * service has threads of its own, so tests wait for a log line, a flag, a store value or a file.
 * The data folder belongs to the fixture, so several scenes in one test act as successive starts
 * of the game.
 */
#include "engine/services/RemoteConfigService.h"
#include "tests/game/services/ServicesScene.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

namespace {

using engine::test::LocalHttpServer;
using engine::test::LogCapture;
using testing_support::ServicesScene;

using StoreValues = std::vector<std::pair<std::string, int>>;

// These are the names used in the store, which can differ from the remote ones: "watchAndGet" is
// stored as watchAndGetValue, "level2Room" as levelUnlockSecondRoom and "skipLevelRv" as
// skipLevel.
const StoreValues defaultValues{
    {"watchAndGetValue", 4}, {"oneTimeOfferValue", 5}, {"levelUnlockSecondRoom", 25},
    {"dailyJackpotRv", 0},   {"skipLevel", 0},         {"smallChestRoom", 0},
    {"keysOn", 1},           {"trainHearts", 1},       {"pushNotifications", 0},
};

// Passed as the default when reading, it tells a key that was not written from one that holds 0.
constexpr int missing = -12345;

// Takes only the keys from `like`, in their order, so the result can be compared directly with a
// list of expected values.
StoreValues stored(engine::SettingsStore& store, const StoreValues& like) {
    StoreValues found;
    for (const auto& [key, value] : like) {
        found.emplace_back(key, store.GetInt(key, missing));
    }
    return found;
}

// Reads as many entries as totalMiniGames says, so entries left from a longer rotation are
// ignored. If the total is not stored, the limit is negative and the result is empty.
std::vector<int> rotation(engine::SettingsStore& store) {
    std::vector<int> order;
    for (int i = 0; i < store.GetInt("totalMiniGames", missing); ++i) {
        order.push_back(store.GetInt("newOrder" + std::to_string(i), missing));
    }
    return order;
}

class RemoteConfigTest : public ::testing::Test {
protected:
    game::GameSettings settings(const std::string& address) const {
        game::GameSettings s = ServicesScene::quickSettings();
        s.remoteConfigUrl = address;
        s.remoteMinimumFetchIntervalSeconds = 3600.0;
        // Sharing the fixture's folder lets a second scene find what the first one saved.
        s.dataFolder = folder.path();
        return s;
    }
    std::string closedAddress() const {
        return "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/config";
    }
    // Calling it again changes the answer to later requests, which is how tests tell an old value
    // from a newly fetched one.
    void serve(std::string body) {
        LocalHttpServer::Response response;
        response.body = std::move(body);
        server.respond("/config", response);
    }
    // The service works on threads of its own: frames go on, in real time too, until `done` holds.
    static bool waitFor(ServicesScene& game, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is checked before each frame, so the wait returns without running a
        // further frame once it holds. Tests that look at the state of that very frame rely on
        // this.
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            game.harness.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static bool fetched(ServicesScene& game) {
        return waitFor(game, [] { return game::QuilloAnalytics::Instance().isRemoteDataReady; });
    }
    // The activated values are written on the service's own thread.
    bool saved() const {
        const auto file = folder.path() / engine::RemoteConfigService::fileName;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The file is looked for once more, in case it appeared just as the deadline passed.
        return std::filesystem::exists(file);
    }

    // Scenes are locals of the test bodies, so they are destroyed before the folder, the server
    // and the log capture.
    engine::test::TempFolder folder;
    LocalHttpServer server;
    LogCapture log;
};

TEST_F(RemoteConfigTest, FirstRunWithoutNetworkStoresTheDefaultsAndOnlyLogsTheFailure) {
    ServicesScene game(settings(closedAddress()));
    // The store is read after the fetch has failed, so what it holds can only be the defaults.
    ASSERT_TRUE(waitFor(game, [&] { return log.count("Fetch failed for unknown reason") > 0; }));
    EXPECT_EQ(stored(game.store(), defaultValues), defaultValues);
    // The default order "012345768" has 7 before 6, and that swap must survive the split into one
    // entry per digit.
    EXPECT_EQ(rotation(game.store()), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 6, 8}));
    EXPECT_EQ(log.count("Fetch Quillo Value offline:  012345768"), 1);
    EXPECT_EQ(log.count("Fetch encountered an error"), 1);
    EXPECT_FALSE(game::QuilloAnalytics::Instance().isRemoteDataReady);
    EXPECT_TRUE(game.reachWaitingLevel()); // the failure never holds the game up
}

TEST(RemoteDefaultsTest, AreTheOnesTheGameShipsWith) {
    const std::map<std::string, std::string> expected{
        {"mini_games", "012345768"}, {"watchAndGet", "4"},    {"OneTimeOffer", "5"},
        {"level2Room", "25"},        {"dailyJackpotRv", "0"}, {"skipLevelRv", "0"},
        {"smallChestRoom", "0"},     {"keysOn", "1"},         {"trainHearts", "1"},
        {"pushNotifications", "0"},
    };
    EXPECT_EQ(game::QuilloAnalytics::remoteDefaults(), expected);
}

TEST_F(RemoteConfigTest, TheTypedGettersReadTheServiceAndLogWhatTheyRead) {
    ServicesScene game(settings(closedAddress()));
    // One frame puts the defaults in force, and the closed address keeps fetched values from
    // replacing them.
    game.harness.frame();
    game::QuilloAnalytics& analytics = game::QuilloAnalytics::Instance();
    EXPECT_EQ(analytics.GetStringValue("mini_games"), "012345768");
    EXPECT_EQ(analytics.GetIntValue("level2Room"), 25);
    EXPECT_TRUE(analytics.GetBoolValue("keysOn"));
    EXPECT_FALSE(analytics.GetBoolValue("skipLevelRv"));
    // The same kind of text serves every getter: "5" is read as 5.0, "25" as a whole number, and
    // "1" and "0" as true and false.
    EXPECT_EQ(analytics.GetFloatValue("OneTimeOffer"), 5.0F);
    EXPECT_EQ(log.count("level2Room -> 25"), 1);
    EXPECT_EQ(log.count("keysOn -> 1"), 1);
}

TEST_F(RemoteConfigTest, ASuccessfulFetchAppliesTheValuesAndRefreshesTheMenusAtOnce) {
    serve(R"({"mini_games":"3210","keysOn":"0","dailyJackpotRv":"1","trainHearts":"0","watchAndGet":"0",
              "OneTimeOffer":"7","level2Room":"30","skipLevelRv":"1","smallChestRoom":"3"})");
    ServicesScene game(settings(server.url("/config")));
    int kidRoomReloads = 0;
    // The callback is set before the first frame, so it hears the defaults being stored as well as
    // the fetched value.
    game::QuilloAnalytics::Instance().roomUnlockLevelStored = [&] { ++kidRoomReloads; };
    // The default of keysOn is 1, so a stored 0 can only come from the fetch. Waiting on the store
    // instead of the ready flag stops in the frame of the write.
    ASSERT_TRUE(waitFor(game, [&] { return game.store().GetInt("keysOn", missing) == 0; }));
    EXPECT_EQ(kidRoomReloads, 2); // the defaults, then the fetched 30
    // Same frame as the store write: the menus follow without waiting for anything.
    EXPECT_FALSE(game.menus->keysObj->activeSelf());
    EXPECT_TRUE(game.menus->jackpotButtonParent->activeSelf());
    EXPECT_FALSE(game.menus->trainHeartsObj->activeSelf());
    EXPECT_FALSE(game.menus->watchAndGetObject->activeSelf());
    const StoreValues expected{
        {"watchAndGetValue", 0}, {"oneTimeOfferValue", 7}, {"levelUnlockSecondRoom", 30},
        {"dailyJackpotRv", 1},   {"skipLevel", 1},         {"smallChestRoom", 3},
        {"keysOn", 0},           {"trainHearts", 0},       {"pushNotifications", 0},
    };
    EXPECT_EQ(stored(game.store(), expected), expected);
    // Four digits replace the nine of the default, so the stored total has to shrink too.
    // pushNotifications is absent from the answer and keeps its 0.
    EXPECT_EQ(rotation(game.store()), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_TRUE(game::QuilloAnalytics::Instance().isRemoteDataReady);
    EXPECT_EQ(log.count("Json start skip level 1"), 1);
    EXPECT_EQ(log.count("Json start smallChestRoom 3"), 1);
}

TEST_F(RemoteConfigTest, ValuesThatAreNoWholeNumberAreSkippedAndTheOthersApply) {
    // Each value probes one rule of the number parsing. " 12 " is accepted despite its spaces,
    // "-3" and "+7" with one sign; "2147483648" is one above the largest 32-bit int and is
    // refused, as are the empty text, "1.5", "+-1" and plain letters.
    serve(R"({"OneTimeOffer":"abc","level2Room":"x","watchAndGet":" 12 ","skipLevelRv":"-3",
              "smallChestRoom":"+7","dailyJackpotRv":"2147483648","keysOn":"","trainHearts":"1.5",
              "pushNotifications":"+-1"})");
    ServicesScene game(settings(server.url("/config")));
    int kidRoomReloads = 0;
    game::QuilloAnalytics::Instance().roomUnlockLevelStored = [&] { ++kidRoomReloads; };
    ASSERT_TRUE(fetched(game));
    EXPECT_EQ(kidRoomReloads, 1); // the defaults only: "x" is not stored
    const StoreValues expected{
        {"watchAndGetValue", 12},
        {"oneTimeOfferValue", 5},
        {"levelUnlockSecondRoom", 25},
        {"dailyJackpotRv", 0},
        {"skipLevel", -3},
        {"smallChestRoom", 7},
        {"keysOn", 1},
        {"trainHearts", 1},
        {"pushNotifications", 0},
    };
    EXPECT_EQ(stored(game.store(), expected), expected);
    EXPECT_EQ(
        log.count("OneTimeOffer value \"abc\" is not a whole number; oneTimeOfferValue keeps its value"), 1);
    EXPECT_EQ(log.count("level2Room value \"x\" is not a whole number"), 1);
    // The six are OneTimeOffer, level2Room, dailyJackpotRv, keysOn, trainHearts and
    // pushNotifications.
    EXPECT_EQ(log.count("is not a whole number"), 6);
}

TEST_F(RemoteConfigTest, LongRemoteValuesAreCutInTheLog) {
    const std::string flood(100000, '7');
    // The long text reaches the log by different routes: a getter, the line for skipLevelRv and
    // the warning about OneTimeOffer.
    serve(
        nlohmann::json{{"mini_games", flood}, {"skipLevelRv", flood}, {"OneTimeOffer", flood + "x"}}.dump());
    ServicesScene game(settings(server.url("/config")));
    ASSERT_TRUE(fetched(game));
    game::QuilloAnalytics::Instance().GetStringValue("mini_games");

    EXPECT_EQ(log.count("Json start skip level 7777"), 1);
    EXPECT_EQ(log.count("OneTimeOffer value \"7777"), 1);
    for (const std::string& line : log.lines()) {
        // Twice the limit leaves room for a line's own words around a cut value. The failure
        // message is cut as well, so it cannot flood the test output.
        EXPECT_LT(line.size(), 2 * engine::Log::outsideTextLimit) << line.substr(0, 80);
    }
}

TEST_F(RemoteConfigTest, ASecondFetchWithinTheMinimumIntervalIsThrottled) {
    serve(R"({"OneTimeOffer":"8"})");
    ServicesScene game(settings(server.url("/config")));
    ASSERT_TRUE(fetched(game));
    serve(R"({"OneTimeOffer":"9"})");
    game::QuilloAnalytics::Instance().FetchDataAsync();
    ASSERT_TRUE(waitFor(game, [&] { return log.count("Fetch throttled until ") > 0; }));
    // One request in total and the old 8 in the store show that the second fetch was stopped
    // before it reached the server.
    EXPECT_EQ(server.requestCount("/config"), 1);
    EXPECT_EQ(game.store().GetInt("oneTimeOfferValue", missing), 8);
}

TEST_F(RemoteConfigTest, ActivatedValuesAreInForceAtTheNextStartBeforeAnyFetch) {
    serve(R"({"OneTimeOffer":"11","mini_games":"0011"})");
    {
        ServicesScene first(settings(server.url("/config")));
        ASSERT_TRUE(fetched(first));
        // The file is written on another thread, so the first scene must not end before it exists;
        // the second has no other source for these values.
        ASSERT_TRUE(saved());
    }
    ServicesScene second(settings(closedAddress()));
    second.harness.frame(); // the start-up copy; this run's fetch cannot succeed
    EXPECT_EQ(second.store().GetInt("oneTimeOfferValue", missing), 11);
    // Repeated digits are kept: "0011" gives four entries, not two.
    EXPECT_EQ(rotation(second.store()), (std::vector<int>{0, 0, 1, 1}));
}

TEST_F(RemoteConfigTest, ARestartWithinTheMinimumIntervalMakesNoFetchAndOneAfterItDoes) {
    double wallClock = 1.8e9;
    const auto run = [&](const std::function<void(ServicesScene&)>& check) {
        ServicesScene game(settings(server.url("/config")));
        // The clock is replaced before the scene runs its first frame. It reads the variable by
        // reference, so later additions to wallClock apply to the runs that follow.
        game::QuilloAnalytics::Instance().wallClock = [&wallClock] { return wallClock; };
        check(game);
    };
    serve(R"({"OneTimeOffer":"8"})");
    run([&](ServicesScene& game) {
        ASSERT_TRUE(fetched(game));
        ASSERT_TRUE(saved());
    });
    serve(R"({"OneTimeOffer":"9"})");
    // The first fetch at 1800000000 sets the limit at 1800003600. This start comes one second
    // before it, and the 2 s added later put the third start one second after it.
    wallClock += 3599.0;
    run([&](ServicesScene& game) {
        ASSERT_TRUE(waitFor(game, [&] { return log.count("Fetch throttled until 1800003600.00") == 1; }));
        EXPECT_EQ(server.requestCount("/config"), 1);
        EXPECT_EQ(game.store().GetInt("oneTimeOfferValue", missing), 8); // kept from the first run
    });
    wallClock += 2.0;
    run([&](ServicesScene& game) {
        ASSERT_TRUE(fetched(game));
        EXPECT_EQ(server.requestCount("/config"), 2);
        EXPECT_EQ(game.store().GetInt("oneTimeOfferValue", missing), 9);
    });
}

TEST_F(RemoteConfigTest, WithoutAUsableDataFolderNothingIsWrittenNorFetched) {
    const std::filesystem::path notAFolder = folder.path() / "file";
    // A plain file stands where the folder is expected, so nothing can be created below it.
    std::ofstream(notAFolder) << "x";
    game::GameSettings s = settings(server.url("/config"));
    s.dataFolder = notAFolder;
    ServicesScene game(s);
    ASSERT_TRUE(waitFor(game, [&] { return log.count("remote config: unavailable") > 0; }));
    // Even the defaults are absent from the store, since they too are not applied when the service
    // is unavailable.
    EXPECT_EQ(game.store().GetInt("keysOn", missing), missing);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(game.reachWaitingLevel());
}

} // namespace
