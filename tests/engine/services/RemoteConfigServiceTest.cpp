/*
 * Runs the remote config service against an HTTP server on the local machine, a temporary data
 * folder and a clock that the tests move by hand. A fetched value answers getValue only after an
 * activation, and completions reach a test only when it pumps the main thread queue. The fixture
 * owns the folder, server, queue and clock, so two services made in one test share them, which is
 * how a restart is played. Most tests go through the blocking helpers fetch and activate; those
 * about timing or lifetime call the asynchronous methods directly.
 */
#include "engine/services/RemoteConfigService.h"

#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

namespace engine {
namespace {

using test::LocalHttpServer;
using test::pumpUntil;

// Seconds that must pass between fetches that go to the network. Tests step to either side of this
// limit by moving the clock, so none of them waits for it.
constexpr double minimumInterval = 60.0;

// Services are locals of the tests, so they are destroyed before the fixture's queue, server and
// folder, which they use until then.
class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // Base settings that a test may change before it builds the service. The timeouts are a few
    // seconds, so that a stuck connection ends as a failed fetch and not as a hanging test.
    RemoteConfigService::Settings settings(std::string address) const {
        RemoteConfigService::Settings s;
        s.address = std::move(address);
        s.minimumFetchIntervalSeconds = minimumInterval;
        s.dataFolder = folder.path();
        s.http.connectTimeout = std::chrono::seconds(2);
        s.http.totalTimeout = std::chrono::seconds(5);
        s.http.maxBodyBytes = 4096;
        return s;
    }

    // The clock callback reads now at each call, so a test can move time after the service has
    // been built.
    std::unique_ptr<RemoteConfigService> makeService(RemoteConfigService::Settings s) {
        return std::make_unique<RemoteConfigService>(std::move(s), queue, [this] { return now; });
    }
    std::unique_ptr<RemoteConfigService> makeService() {
        return makeService(settings(server.url("/config")));
    }

    // Sets the answer for /config from here on. Serving a second body after a fetch lets a test
    // tell an answer taken from the earlier fetch from a new download.
    void serve(std::string body) {
        LocalHttpServer::Response response;
        response.body = std::move(body);
        server.respond("/config", response);
    }

    // Turns the asynchronous fetch into a blocking call by pumping the queue until the completion
    // has stored its status. With the default expiration of 0 an earlier fetch is not accepted as
    // fresh, so the call is not answered from it. If no completion arrives, the expectation fails
    // and Faulted is returned.
    TaskStatus fetch(RemoteConfigService& service, double cacheExpiration = 0.0) {
        std::optional<TaskStatus> result;
        service.fetchAsync(cacheExpiration, [&](TaskStatus status) { result = status; });
        EXPECT_TRUE(pumpUntil(queue, [&] { return result.has_value(); }));
        return result.value_or(TaskStatus::Faulted);
    }

    // Blocks in the same way as fetch. The result is true when fetched values came into force and
    // false when nothing new was waiting.
    bool activate(RemoteConfigService& service) {
        std::optional<bool> result;
        service.activateAsync([&](bool activated) { result = activated; });
        EXPECT_TRUE(pumpUntil(queue, [&] { return result.has_value(); }));
        return result.value_or(false);
    }

    test::TempFolder folder;
    LocalHttpServer server;
    MainThreadQueue queue;
    // Seconds on the fake clock. This start value is the fetchTime expected after a fetch that
    // completes before the test moves the clock.
    double now = 1000.0;
};

// Follows values through the three sources: Static for a key nobody set, Default once a default
// exists, and Remote only after the activation, not after the fetch.
TEST_F(RemoteConfigServiceTest, ActivatedFetchOverridesDefaults) {
    auto service = makeService();
    // The defaults have to be readable straight after this call: the first getValue below comes
    // before the queue is pumped.
    service->setDefaultsAsync({{"rotation", "012345768"}, {"keysOn", "1"}});
    serve(R"({"rotation": "876543210", "extra": "7"})");

    EXPECT_EQ(service->getValue("rotation").asString(), "012345768");
    ASSERT_EQ(fetch(*service), TaskStatus::Completed);
    EXPECT_EQ(service->info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(service->info().fetchTime, 1000.0);
    EXPECT_EQ(service->getValue("rotation").source(), ValueSource::Default); // fetched, not yet active

    EXPECT_TRUE(activate(*service));
    EXPECT_EQ(service->getValue("rotation").asString(), "876543210");
    EXPECT_EQ(service->getValue("rotation").source(), ValueSource::Remote);
    EXPECT_EQ(service->getValue("keysOn").source(), ValueSource::Default);
    // The server sent the string "7"; asLong turns it into a number on reading.
    EXPECT_EQ(service->getValue("extra").asLong(), 7);
    EXPECT_EQ(service->getValue("absent").source(), ValueSource::Static);
    EXPECT_EQ(service->getValue("absent").asString(), "");
    // The keys of defaults and remote values together, sorted, with "rotation" listed once
    // although both have it.
    EXPECT_EQ(service->getKeys(), (std::vector<std::string>{"extra", "keysOn", "rotation"}));
    EXPECT_FALSE(activate(*service)); // nothing new since the last activation
}

TEST_F(RemoteConfigServiceTest, ActivationTakesEffectBeforeItsCompletionRuns) {
    auto service = makeService();
    serve(R"({"keysOn": "0"})");
    ASSERT_EQ(fetch(*service), TaskStatus::Completed);

    // The queue is not pumped between this call and the read below. The values must change inside
    // the call, and only the completion may wait for the queue.
    service->activateAsync();

    EXPECT_EQ(service->getValue("keysOn").asString(), "0");
}

// A second service on the same folder plays the next start. The inner scope destroys the first one
// before the second is built, so the value can only have travelled through the folder.
TEST_F(RemoteConfigServiceTest, ActivatedValuesAreInForceAtTheNextStart) {
    {
        auto service = makeService();
        serve(R"({"OneTimeOffer": "9"})");
        ASSERT_EQ(fetch(*service), TaskStatus::Completed);
        ASSERT_TRUE(activate(*service));
    }
    auto restarted = makeService(settings("")); // no address: nothing can come from the network
    restarted->setDefaultsAsync({{"OneTimeOffer", "5"}, {"keysOn", "1"}});

    EXPECT_EQ(restarted->getValue("OneTimeOffer").asString(), "9");
    EXPECT_EQ(restarted->getValue("OneTimeOffer").source(), ValueSource::Remote);
    EXPECT_EQ(restarted->getValue("keysOn").source(), ValueSource::Default);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(RemoteConfigServiceTest, FetchWithinTheMinimumIntervalIsThrottledWithoutNetwork) {
    auto service = makeService();
    serve(R"({"a": "1"})");
    ASSERT_EQ(fetch(*service), TaskStatus::Completed);

    // The clock reads 1059, one second short of the 60 that began with the fetch at 1000. The
    // refusal names 1060 as its end, keeps fetchTime at 1000 and sends no request.
    now += minimumInterval - 1.0;
    EXPECT_EQ(fetch(*service), TaskStatus::Faulted);
    EXPECT_EQ(service->info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service->info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(service->info().throttledEndTime, 1000.0 + minimumInterval);
    EXPECT_EQ(service->info().fetchTime, 1000.0);
    EXPECT_EQ(server.requestCount(), 1);

    // At 1061 the interval from 1000 is over. The refused attempt at 1059 must not have started a
    // new one, or this fetch would be throttled until 1119.
    now += 2.0;
    EXPECT_EQ(fetch(*service), TaskStatus::Completed);
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(RemoteConfigServiceTest, TheMinimumIntervalHoldsAcrossARestart) {
    struct Case {
        const char* name;
        double restartAfter; // seconds after the first run's fetch
        int requests;        // the restart's fetch went out
    };
    // The restart comes at 1059, 1061 and 999. In the last case the saved fetch time of 1000 lies
    // in the future and must not throttle, or a clock set far back would block fetching until it
    // caught up.
    const std::vector<Case> cases{
        {"within the interval", minimumInterval - 1.0, 0},
        {"after the interval", minimumInterval + 1.0, 1},
        {"clock set back", -1.0, 1},
    };
    serve(R"({"a": "1"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before saved. A fetch time of 1000 left by the first case would
        // throttle the next case's first fetch, because the clock is put back to 1000 as well.
        std::filesystem::remove(folder.path() / RemoteConfigService::fileName);
        now = 1000.0;
        {
            auto first = makeService();
            ASSERT_EQ(fetch(*first), TaskStatus::Completed);
            ASSERT_TRUE(activate(*first));
        }
        // The server counts requests over all cases, so each case compares with the count just
        // before its own restart.
        const int before = server.requestCount();
        now += c.restartAfter;
        auto restarted = makeService();
        // This service has not fetched yet, so the time must come from the data folder.
        EXPECT_EQ(restarted->info().fetchTime, 1000.0);
        EXPECT_EQ(fetch(*restarted), c.requests == 0 ? TaskStatus::Faulted : TaskStatus::Completed);
        EXPECT_EQ(server.requestCount() - before, c.requests);
        EXPECT_EQ(restarted->getValue("a").asString(), "1");
    }
}

TEST_F(RemoteConfigServiceTest, ValuesSavedByAnEarlierBuildHaveNoFetchTimeAndThrottleNothing) {
    // A bare object of values has to load as it stands. It carries no time to measure the interval
    // from, so the fetch below must go out at once.
    std::ofstream(folder.path() / RemoteConfigService::fileName) << R"({"a": "saved"})";
    serve(R"({"a": "fetched"})");
    auto service = makeService();
    EXPECT_EQ(service->getValue("a").asString(), "saved");
    EXPECT_EQ(fetch(*service), TaskStatus::Completed);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(RemoteConfigServiceTest, AFetchYoungerThanTheCacheExpirationIsServedWithoutNetwork) {
    RemoteConfigService::Settings s = settings(server.url("/config"));
    // With an interval of 0 nothing is throttled, so the cache expiration alone decides whether a
    // request goes out.
    s.minimumFetchIntervalSeconds = 0.0;
    auto service = makeService(s);
    serve(R"({"a": "1"})");
    ASSERT_EQ(fetch(*service), TaskStatus::Completed);
    serve(R"({"a": "2"})");

    // The first fetch is now 50 seconds old. An expiration of 100 accepts it: the call counts as
    // Completed, sends nothing and leaves fetchTime alone. An expiration of 0 rejects the same
    // age, and the second body is downloaded.
    now += 50.0;
    EXPECT_EQ(fetch(*service, 100.0), TaskStatus::Completed);
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(service->info().fetchTime, 1000.0);

    EXPECT_EQ(fetch(*service, 0.0), TaskStatus::Completed);
    EXPECT_EQ(server.requestCount(), 2);
    ASSERT_TRUE(activate(*service));
    EXPECT_EQ(service->getValue("a").asString(), "2");
}

// However a fetch fails, the outcome has to be the same: Faulted, the reason Error with a detail
// that tells the cause, one log line, no fetch time and the default still in force.
TEST_F(RemoteConfigServiceTest, AFailedFetchIsLoggedOnceAndChangesNoValue) {
    LocalHttpServer::Response failing;
    failing.status = 500;
    LocalHttpServer::Response toHttp;
    toHttp.status = 302;
    // Leads to /config, which would answer with good JSON. No other case asks this server for that
    // path, so its request count at the end shows whether the redirect was followed.
    toHttp.headers = {{"Location", server.url("/config")}};
    LocalHttpServer::Response huge;
    // 5000 characters plus the JSON around them exceed the 4096 bytes that settings allows.
    huge.body = R"({"a": ")" + std::string(5000, 'x') + R"("})";
    auto respond = [&](const std::string& path, std::string body) {
        LocalHttpServer::Response response;
        response.body = std::move(body);
        server.respond(path, response);
    };
    server.respond("/500", failing);
    server.respond("/redirect", toHttp);
    server.respond("/huge", huge);
    respond("/text", "a=1");
    respond("/array", R"(["a", "1"])");
    respond("/string", R"("a")");
    respond("/numbers", R"({"a": 1, "b": true})");
    serve(R"({"a": "fetched"})");

    struct Case {
        const char* name;
        std::string address;
        const char* reason;
    };
    const Case cases[] = {
        {"connection refused",
         "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/config", "connect"},
        {"HTTP 500", server.url("/500"), "HTTP status 500"},
        {"body not JSON", server.url("/text"), "not JSON"},
        {"JSON array", server.url("/array"), "not an object"},
        {"JSON string", server.url("/string"), "not an object"},
        {"no string values", server.url("/numbers"), "no entry has a string value"},
        {"body over the limit", server.url("/huge"), "body larger than"},
        {"redirect to http", server.url("/redirect"), "redirect refused"},
        {"file address", "file:///etc/hostname", "scheme not allowed"},
        {"no address", "", "no address configured"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case, so that the status, reason and detail checked below can
        // only come from this case's fetch.
        auto service = makeService(settings(c.address));
        service->setDefaultsAsync({{"a", "default"}});
        test::LogCapture log;

        EXPECT_EQ(fetch(*service), TaskStatus::Faulted);

        EXPECT_EQ(service->info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(service->info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_NE(service->info().failureDetail.find(c.reason), std::string::npos)
            << service->info().failureDetail;
        EXPECT_FALSE(service->info().fetchTime.has_value());
        EXPECT_EQ(log.count("remote config: fetch failed: "), 1);
        EXPECT_FALSE(activate(*service));
        EXPECT_EQ(service->getValue("a").asString(), "default");
    }
    EXPECT_EQ(server.requestCount("/config"), 0); // the redirect was not followed
}

TEST_F(RemoteConfigServiceTest, NonStringEntriesAreSkippedAndTheRestTaken) {
    auto service = makeService();
    serve(R"({"watchAndGet": "4", "level2Room": 25, "keysOn": "0", "trainHearts": true, "odd": {"x": "1"}})");
    test::LogCapture log;

    ASSERT_EQ(fetch(*service), TaskStatus::Completed);
    ASSERT_TRUE(activate(*service));

    EXPECT_EQ(service->getKeys(), (std::vector<std::string>{"keysOn", "watchAndGet"}));
    // The three skipped keys share one line and are named in sorted order, not in the order of the
    // body. Comparing the whole log also shows that a successful fetch and activation write
    // nothing else.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{R"(remote config: fetched 3 keys "level2Room", "odd", )"
                                                     R"("trainHearts" skipped: value is not a string)"}));
}

TEST_F(RemoteConfigServiceTest, ThousandsOfSkippedLongKeysMakeOneShortLine) {
    RemoteConfigService::Settings s = settings(server.url("/config"));
    // The document comes to about 5 MB, 5000 keys of a little over 1000 characters each, which the
    // fixture's usual limit would refuse.
    s.http.maxBodyBytes = 8 * 1024 * 1024;
    auto service = makeService(std::move(s));
    // The one string entry keeps the fetch from failing because no entry has a string value.
    nlohmann::json document = {{"a", "1"}};
    for (int i = 0; i < 5000; ++i) {
        // The number in front keeps the keys distinct, and the integer value is what gets them
        // skipped.
        document[std::to_string(i) + std::string(1000, 'k')] = i;
    }
    serve(document.dump());
    test::LogCapture log;

    ASSERT_EQ(fetch(*service), TaskStatus::Completed);

    ASSERT_EQ(log.count("skipped"), 1);
    const std::vector<std::string> lines = log.lines();
    // Relies on the assertion above: it ends the test when no line matches, so summary can be
    // dereferenced below.
    const auto summary = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("skipped") != line.npos;
    });
    EXPECT_NE(summary->find("fetched 5000 keys"), std::string::npos) << *summary;
    // The line may quote a few keys but not all of them. Its length has to stay under this bound
    // however many were skipped.
    EXPECT_LT(summary->size(), 4 * Log::outsideTextLimit);
}

TEST_F(RemoteConfigServiceTest, CompletionsRunOnlyInsideRunPendingOnItsThread) {
    auto service = makeService();
    serve(R"({"a": "1"})");
    const std::thread::id mainThread = std::this_thread::get_id();
    // True only while runPending is running, so a completion called directly from a service method
    // shows up in record. The thread check there catches the other case, a completion on a worker
    // thread that happens to coincide with a pump.
    bool pumping = false;
    std::vector<std::string> seen;
    auto record = [&](std::string what) {
        EXPECT_TRUE(pumping) << what;
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << what;
        seen.push_back(std::move(what));
    };

    service->checkAndFixDependenciesAsync([&](DependencyStatus) { record("dependencies"); });
    service->setDefaultsAsync({{"a", "0"}}, [&] { record("defaults"); });
    // Calling the service from inside one of its completions has to work. The nested fetch comes
    // at the same clock time as the first, 1000, so it is throttled and must still report.
    service->fetchAsync(0.0, [&](TaskStatus) {
        record("fetch");
        service->activateAsync([&](bool) { record("activate"); });
        service->fetchAsync(0.0, [&](TaskStatus) { record("throttled fetch"); });
    });
    ASSERT_TRUE(server.waitForRequests(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // time for the worker to finish on its own
    // Not even the completion for the defaults may have run before the first pump, although the
    // defaults themselves are set at once.
    EXPECT_TRUE(seen.empty());

    // Three completions belong to the calls above and two to the nested ones, which may need later
    // rounds. The loop therefore pumps until five have run, with ten seconds as the limit, and
    // does not count rounds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (seen.size() < 5 && std::chrono::steady_clock::now() < deadline) {
        pumping = true;
        queue.runPending();
        pumping = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(RemoteConfigServiceTest, DestroyingTheServiceCutsAFetchShortAndDropsItsCompletion) {
    LocalHttpServer::Response slow;
    slow.body = R"({"a": "1"})";
    // Holds the answer back, so that the fetch is still under way when the service is destroyed.
    slow.delay = std::chrono::seconds(5);
    server.respond("/config", slow);
    auto service = makeService();
    bool called = false;
    service->fetchAsync(0.0, [&](TaskStatus) { called = true; });
    // Read without pumping the queue: the call itself has to set Pending.
    EXPECT_EQ(service->info().lastFetchStatus, LastFetchStatus::Pending);
    // Waits for the request to arrive, so that the destruction meets a transfer in progress and
    // not one that has yet to start.
    ASSERT_TRUE(server.waitForRequests(1));

    service.reset();
    // A completion still waiting in the queue would run here and set called.
    queue.runPending();

    EXPECT_FALSE(called);
}

TEST_F(RemoteConfigServiceTest, DependencyCheckProvesTheDataFolder) {
    const std::filesystem::path plainFile = folder.path() / "plain";
    std::ofstream(plainFile) << "x";
    struct Case {
        const char* name;
        std::filesystem::path dataFolder;
        DependencyStatus before;
        DependencyStatus afterFix;
    };
    // The fix creates a missing folder together with its missing parent, as "new" and "data" show.
    // A plain file in the way cannot become a folder, so both cases that meet it keep their
    // status. After the fix a separate read must agree with what the completion reported.
    const Case cases[] = {
        {"existing folder", folder.path(), DependencyStatus::Available, DependencyStatus::Available},
        {"missing folder", folder.path() / "new" / "data", DependencyStatus::UnavailableMissing,
         DependencyStatus::Available},
        {"a file, not a folder", plainFile, DependencyStatus::UnavailableOther,
         DependencyStatus::UnavailableOther},
        {"below a file", plainFile / "data", DependencyStatus::UnavailableMissing,
         DependencyStatus::UnavailableMissing},
        {"not configured", {}, DependencyStatus::UnavailableOther, DependencyStatus::UnavailableOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteConfigService::Settings s = settings("");
        s.dataFolder = c.dataFolder;
        auto service = makeService(s);
        EXPECT_EQ(service->dependencyStatus(), c.before);

        std::optional<DependencyStatus> fixed;
        service->checkAndFixDependenciesAsync([&](DependencyStatus status) { fixed = status; });
        ASSERT_TRUE(pumpUntil(queue, [&] { return fixed.has_value(); }));

        EXPECT_EQ(*fixed, c.afterFix);
        EXPECT_EQ(service->dependencyStatus(), c.afterFix);
    }
}

TEST_F(RemoteConfigServiceTest, AnUnreadableSavedFileFallsBackOnDefaults) {
    // The closing brace is missing, so the text does not parse.
    std::ofstream(folder.path() / RemoteConfigService::fileName) << "{\"a\": \"1\"";
    // Capturing starts before the service is built, so that a complaint made during construction
    // is counted too.
    test::LogCapture log;

    auto service = makeService();
    service->setDefaultsAsync({{"a", "default"}});

    EXPECT_EQ(service->getValue("a").asString(), "default");
    EXPECT_EQ(log.count("remote config: saved values ignored: not JSON"), 1);
}

TEST_F(RemoteConfigServiceTest, ValuesThatCannotBeSavedStayActiveForThisRun) {
    RemoteConfigService::Settings s = settings(server.url("/config"));
    // This folder does not exist and activation does not create it, so saving fails. The
    // activation still returns true and the value is in force; the failure shows only in the log.
    s.dataFolder = folder.path() / "missing";
    auto service = makeService(s);
    serve(R"({"a": "1"})");
    test::LogCapture log;

    ASSERT_EQ(fetch(*service), TaskStatus::Completed);
    EXPECT_TRUE(activate(*service));

    EXPECT_EQ(service->getValue("a").asString(), "1");
    EXPECT_EQ(log.count("remote config: activated values not saved: "), 1);
}

} // namespace
} // namespace engine
