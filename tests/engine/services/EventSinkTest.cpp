#include "engine/services/EventSink.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

class EventSinkTest : public ::testing::Test {
protected:
    std::unique_ptr<EventSink> makeSink(std::size_t capacity = EventSink::defaultCapacity) {
        return std::make_unique<EventSink>(
            folder.path(), [this] { return now += 0.5; }, capacity);
    }

    std::vector<std::string> lines() const {
        std::ifstream in(folder.path() / EventSink::fileName);
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }

    // Every line must be a JSON object on its own.
    std::vector<json> events() const {
        std::vector<json> result;
        for (const std::string& line : lines()) {
            json event = json::parse(line, nullptr, false);
            EXPECT_TRUE(event.is_object()) << line;
            result.push_back(std::move(event));
        }
        return result;
    }

    test::TempFolder folder;
    double now = 10.0;
};

TEST_F(EventSinkTest, AppendsOneJsonLinePerEventInPostingOrder) {
    auto sink = makeSink();
    sink->post(EventService::Analytics, "event", "level_started");
    sink->post(EventService::Progression, "start", "level_09", {{"level", 9}});
    sink->post(EventService::Attribution, "event", "ab12cd", {{"revenue", 0.99}, {"currency", "EUR"}});
    sink->flush();

    const std::vector<json> written = events();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(
        lines()[1],
        R"({"time":11.0,"service":"progression","kind":"start","name":"level_09","fields":{"level":9}})");
    EXPECT_EQ(written[0]["name"], "level_started");
    EXPECT_EQ(written[0]["service"], "analytics");
    EXPECT_EQ(written[0]["fields"], json::object());
    EXPECT_EQ(written[2]["service"], "attribution");
    EXPECT_EQ(written[2]["fields"]["currency"], "EUR");
    EXPECT_EQ(written[2]["time"], 11.5);

    sink = makeSink(); // a later run appends
    sink->post(EventService::Social, "activation", "app");
    sink->flush();
    ASSERT_EQ(events().size(), 4u);
    EXPECT_EQ(events()[3]["service"], "social");
}

TEST_F(EventSinkTest, DestructionWritesEverythingStillQueued) {
    auto sink = makeSink();
    for (int i = 0; i < 1000; ++i) {
        sink->post(EventService::Analytics, "event", "e" + std::to_string(i));
    }
    sink.reset();

    const std::vector<json> written = events();
    ASSERT_EQ(written.size(), 1000u);
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i]["name"], "e" + std::to_string(i));
    }
}

TEST_F(EventSinkTest, EventsReachTheFileWithoutAFlush) {
    auto sink = makeSink();
    sink->post(EventService::Analytics, "event", "level_started");

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (lines().empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(EventSinkTest, PostsFromSeveralThreadsKeepEachThreadsOrder) {
    auto sink = std::make_unique<EventSink>(folder.path());
    constexpr int threads = 4;
    constexpr int perThread = 500;
    {
        std::vector<std::jthread> posters;
        for (int t = 0; t < threads; ++t) {
            posters.emplace_back([&, t] {
                for (int i = 0; i < perThread; ++i) {
                    sink->post(EventService::Analytics, "event", "t" + std::to_string(t), {{"i", i}});
                }
            });
        }
    }
    sink->flush();

    std::vector<int> next(threads, 0);
    const std::vector<json> written = events();
    ASSERT_EQ(written.size(), static_cast<std::size_t>(threads * perThread));
    for (const json& event : written) {
        const int t = std::stoi(event["name"].get<std::string>().substr(1));
        EXPECT_EQ(event["fields"]["i"], next[static_cast<std::size_t>(t)]++);
    }
}

TEST_F(EventSinkTest, OddInputStillMakesOneValidLine) {
    auto sink = makeSink();
    sink->post(EventService::Analytics, "two\nlines", "bad \xff utf8");
    sink->post(EventService::Analytics, "event", "number fields", json(5));
    sink->post(EventService::Analytics, "event", "null fields", json());
    sink->flush();

    const std::vector<json> written = events();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0]["kind"], "two\nlines");
    EXPECT_EQ(written[0]["name"], "bad \xEF\xBF\xBD utf8");
    EXPECT_EQ(written[1]["fields"], (json{{"value", 5}}));
    EXPECT_EQ(written[2]["fields"], json::object());
}

TEST_F(EventSinkTest, AnUnwritableFileIsLoggedAndNeverBlocks) {
    std::ofstream(folder.path() / "occupied") << "x";
    test::LogCapture log;
    EventSink sink(folder.path() / "occupied" / "data");

    sink.post(EventService::Analytics, "event", "lost");
    sink.flush();

    EXPECT_EQ(log.count("events: cannot open"), 1);
}

} // namespace
} // namespace engine
