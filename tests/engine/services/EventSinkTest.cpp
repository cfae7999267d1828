/*
 * Checks an event log that stores one JSON object per line, by posting through a sink and then
 * reading the file back from disk. Most tests read while the sink is still alive, so a post must
 * have reached the file by the time it returns. Sinks built one after another in the same folder
 * stand for successive runs, which must append to the file and mend a damaged last line. The
 * remaining tests cover threads, odd input, a file that cannot be opened, rotation and a killed
 * process.
 */
#include "engine/services/EventSink.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

class EventSinkTest : public ::testing::Test {
protected:
    // The clock moves on by 0.5 at each reading from 10.0, so the first three events get 10.5,
    // 11.0 and 11.5. It captures the fixture, which must outlive the sink.
    std::unique_ptr<EventSink> makeSink(std::uintmax_t rotateBytes = EventSink::defaultRotateBytes) {
        return std::make_unique<EventSink>(
            folder.path(), [this] { return now += 0.5; }, rotateBytes);
    }

    std::filesystem::path file(std::string_view suffix = "") const {
        return folder.path() / (std::string(EventSink::fileName) + std::string(suffix));
    }

    std::vector<std::string> lines(std::string_view suffix = "") const {
        std::ifstream in(file(suffix));
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }

    // Every line must be a JSON object on its own.
    std::vector<json> events(std::string_view suffix = "") const {
        std::vector<json> result;
        for (const std::string& line : lines(suffix)) {
            // With exceptions turned off, a broken line parses to a discarded value, which then
            // fails the object check with the line as its message.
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

    const std::vector<json> written = events();
    ASSERT_EQ(written.size(), 3u);
    // Comparing the raw text pins the key order and the compact spacing, which the parsed checks
    // below cannot see.
    EXPECT_EQ(
        lines()[1],
        R"({"time":11.0,"service":"progression","kind":"start","name":"level_09","fields":{"level":9}})");
    EXPECT_EQ(written[0]["name"], "level_started");
    EXPECT_EQ(written[0]["service"], "analytics");
    EXPECT_EQ(written[0]["fields"], json::object());
    EXPECT_EQ(written[2]["service"], "attribution");
    EXPECT_EQ(written[2]["fields"]["currency"], "EUR");
    EXPECT_EQ(written[2]["time"], 11.5);

    // The new sink is built before the assignment destroys the old one, so for a moment both exist
    // on the same file and neither may truncate it.
    sink = makeSink(); // a later run appends
    sink->post(EventService::Social, "activation", "app");
    ASSERT_EQ(events().size(), 4u);
    EXPECT_EQ(events()[3]["service"], "social");
}

TEST_F(EventSinkTest, PostsFromSeveralThreadsKeepEachThreadsOrder) {
    // Built without the fixture's clock, which changes a plain double and would here be called on
    // behalf of several threads.
    auto sink = std::make_unique<EventSink>(folder.path());
    constexpr int threads = 4;
    constexpr int perThread = 500;
    {
        // Leaving this block joins the threads, so all 4 * 500 = 2000 posts are finished before
        // the file is read.
        std::vector<std::jthread> posters;
        for (int t = 0; t < threads; ++t) {
            posters.emplace_back([&, t] {
                for (int i = 0; i < perThread; ++i) {
                    sink->post(EventService::Analytics, "event", "t" + std::to_string(t), {{"i", i}});
                }
            });
        }
    }

    std::vector<int> next(threads, 0);
    const std::vector<json> written = events();
    ASSERT_EQ(written.size(), static_cast<std::size_t>(threads * perThread));
    for (const json& event : written) {
        const int t = std::stoi(event["name"].get<std::string>().substr(1));
        // Lines of different threads may interleave freely. The name "t2" selects counter 2, and
        // within that thread i must rise by one from 0 without a gap.
        EXPECT_EQ(event["fields"]["i"], next[static_cast<std::size_t>(t)]++);
    }
}

TEST_F(EventSinkTest, OddInputStillMakesOneValidLine) {
    auto sink = makeSink();
    sink->post(EventService::Analytics, "two\nlines", "bad \xff utf8");
    sink->post(EventService::Analytics, "event", "number fields", json(5));
    sink->post(EventService::Analytics, "event", "null fields", json());

    const std::vector<json> written = events();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0]["kind"], "two\nlines");
    // The byte FF cannot occur in UTF-8 and is replaced by EF BF BD, the encoding of U+FFFD. The
    // newline in the kind is escaped, so the event still takes one line.
    EXPECT_EQ(written[0]["name"], "bad \xEF\xBF\xBD utf8");
    // Fields that are not an object are wrapped under "value", while null becomes an empty object,
    // so readers find an object either way.
    EXPECT_EQ(written[1]["fields"], (json{{"value", 5}}));
    EXPECT_EQ(written[2]["fields"], json::object());
}

TEST_F(EventSinkTest, AnUnwritableFileIsLoggedAndNeverBlocks) {
    std::ofstream(folder.path() / "occupied") << "x";
    test::LogCapture log;
    // "occupied" is a regular file, so no folder can exist below it and the open must fail. Two
    // posts may leave only one log line between them.
    EventSink sink(folder.path() / "occupied" / "data");

    sink.post(EventService::Analytics, "event", "lost");
    sink.post(EventService::Analytics, "event", "lost too");

    EXPECT_EQ(log.count("events: cannot open"), 1);
}

struct TornTail {
    const char* name;
    std::string tail;
    std::size_t linesKept; // of the two whole lines before the tail and the tail itself
};

class EventSinkTornTailTest : public EventSinkTest, public ::testing::WithParamInterface<TornTail> {};

TEST_P(EventSinkTornTailTest, ReopeningMendsTheLastLineSoEveryLineParses) {
    const std::string whole = R"({"time":1.0,"service":"analytics","kind":"event","name":"a","fields":{}})";
    std::ofstream(file(), std::ios::binary) << whole << '\n' << whole << '\n' << GetParam().tail;

    // The temporary sink is destroyed at the end of this statement, so mending, posting and
    // closing are all done before the file is read.
    makeSink()->post(EventService::Analytics, "event", "after");

    const std::vector<json> written = events();
    ASSERT_EQ(written.size(), GetParam().linesKept + 1);
    EXPECT_EQ(written.back()["name"], "after");
}

// A cut or garbage tail is dropped, leaving the 2 whole lines. A tail that is a complete event
// lacking only its newline is kept, which makes 3, and the event posted afterwards makes 4.
INSTANTIATE_TEST_SUITE_P(
    Tails, EventSinkTornTailTest,
    ::testing::Values(TornTail{"none", "", 2}, TornTail{"cutMidLine", R"({"time":2.0,"serv)", 2},
                      TornTail{"wholeEventWithoutNewline",
                               R"({"time":2.0,"service":"social","kind":"k","name":"b","fields":{}})", 3},
                      TornTail{"longGarbage", std::string(10000, 'x'), 2}),
    [](const ::testing::TestParamInfo<TornTail>& tail) { return std::string(tail.param.name); });

TEST_F(EventSinkTest, RotatesAtItsSizeKeepingOneOlderFile) {
    constexpr std::uintmax_t limit = 2000;
    auto sink = makeSink(limit);
    // A line takes about 75 bytes, so 100 events come to some 7500 bytes and force several
    // rotations at a limit of 2000.
    for (int i = 0; i < 100; ++i) {
        sink->post(EventService::Analytics, "event", "e" + std::to_string(i));
    }

    EXPECT_LE(std::filesystem::file_size(file()), limit);
    EXPECT_LE(std::filesystem::file_size(file(".1")), limit);
    EXPECT_FALSE(std::filesystem::exists(file(".2")));
    // The two files hold the latest events without a gap.
    std::vector<json> kept = events(".1");
    const std::vector<json> current = events();
    kept.insert(kept.end(), current.begin(), current.end());
    ASSERT_GT(kept.size(), 20u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // If 40 events are left, the first must be e60 and the last e99: the oldest may go, but
        // nothing between the two files.
        EXPECT_EQ(kept[i]["name"], "e" + std::to_string(100 - kept.size() + i));
    }
}

// A child posts a few events a frame and reports each finished frame on a pipe; killed with SIGKILL
// at once, every event of every frame it reported must be in the file.
TEST_F(EventSinkTest, AKillLosesNoEventOfAFinishedFrame) {
    constexpr int eventsPerFrame = 3;
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(reports[0]);
        EventSink sink(folder.path());
        // The loop has no exit of its own, so the sink is never destroyed and nothing can rely on
        // a flush at shutdown.
        for (std::int32_t frame = 0;; ++frame) {
            for (int i = 0; i < eventsPerFrame; ++i) {
                sink.post(EventService::Progression, "frame", std::to_string(frame), {{"i", i}});
            }
            // The number is sent only after the frame's posts have returned, so each number read
            // by the parent vouches for three events.
            if (::write(reports[1], &frame, sizeof frame) != sizeof frame) {
                ::_exit(1);
            }
        }
    }
    ::close(reports[1]);
    // Starting at -1 makes the expected count (finished + 1) * 3 come out as 0 if no frame was
    // reported.
    std::int32_t finished = -1;
    while (finished < 200 && ::read(reports[0], &finished, sizeof finished) == sizeof finished) {
    }
    ::kill(child, SIGKILL);
    // Reports sent before the kill may still sit in the pipe and count as well. The loop ends at
    // end of file, which is reached because the parent closed its own write end earlier.
    for (std::int32_t frame = 0; ::read(reports[0], &frame, sizeof frame) == sizeof frame;) {
        finished = frame;
    }
    ::close(reports[0]);
    ::waitpid(child, nullptr, 0);

    makeSink(); // reopening mends whatever the kill left
    const std::vector<json> written = events();
    // At least this many, since the child may have posted part of a further frame before it died.
    // Frame 200 as the last report means 201 * 3 = 603 events.
    ASSERT_GE(written.size(), static_cast<std::size_t>((finished + 1) * eventsPerFrame));
    for (std::size_t i = 0; i < static_cast<std::size_t>((finished + 1) * eventsPerFrame); ++i) {
        // Event 7, for example, belongs to frame 2 with i = 1.
        EXPECT_EQ(written[i]["name"], std::to_string(i / eventsPerFrame));
        EXPECT_EQ(written[i]["fields"]["i"], i % eventsPerFrame);
    }
}

} // namespace
} // namespace engine
