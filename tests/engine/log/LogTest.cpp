/*
 * Writes lines through the static Log into files in a temporary folder and reads the files back. A
 * test sets the file, logs, and closes it with an empty path before reading, since closing is what
 * adds the counts of repeated lines. The tests cover repeats, rotation to one older file, the
 * bound on remembered lines, and the shortening and quoting of outside text.
 */
#include "engine/log/Log.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// Log is shared by the whole process, so the destructor puts its settings back for other tests.
// Its body runs before the members are destroyed, so the log file is let go before the folder
// goes.
class LogTest : public ::testing::Test {
protected:
    LogTest() { Log::setQuiet(true); }
    ~LogTest() override {
        Log::setFile({});
        Log::setQuiet(false);
    }

    std::filesystem::path file(std::string_view suffix = "") const {
        return folder.path() / ("recess.log" + std::string(suffix));
    }

    std::vector<std::string> lines(std::string_view suffix = "") const {
        std::ifstream in(file(suffix));
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }

    test::TempFolder folder;
};

TEST_F(LogTest, ARepeatedLineIsWrittenOnceAndCountedAtExit) {
    test::LogCapture capture;
    Log::setFile(file());
    for (const char* text : {"haptics off", "level 1 won", "haptics off", "haptics off", "level 2 won",
                             "level 1 won", "haptics off"}) {
        Log::line(text);
    }
    EXPECT_EQ(capture.lines().size(), 7u); // the sink still sees every line
    // Closing writes the notes. "haptics off" came four times, so it is noted as 3 more; "level 2
    // won" came once and gets no note.
    Log::setFile({});

    EXPECT_EQ(lines(), (std::vector<std::string>{"haptics off", "level 1 won", "level 2 won",
                                                 "repeated 3 more times: haptics off",
                                                 "repeated 1 more time: level 1 won"}));
}

TEST_F(LogTest, RotatesAtItsSizeKeepingOneOlderFileAndCountsRepeatsBeforeIt) {
    constexpr std::uintmax_t limit = 1000;
    Log::setFile(file(), limit);
    Log::line("haptics off");
    Log::line("haptics off");
    // 100 lines of 14 bytes make 1400, which with the first line exceeds the limit of 1000 once
    // but not twice.
    for (int i = 100; i < 200; ++i) {
        Log::line("level " + std::to_string(i) + " won"); // 14 bytes each: one rotation
    }
    Log::line("haptics off");
    Log::setFile({});

    EXPECT_LE(std::filesystem::file_size(file()), limit);
    EXPECT_LE(std::filesystem::file_size(file(".1")), limit + 100); // plus its note of repeats
    EXPECT_FALSE(std::filesystem::exists(file(".2")));
    EXPECT_EQ(lines(".1").back(), "repeated 1 more time: haptics off");
    EXPECT_EQ(lines().back(), "haptics off");                     // a new file writes it again
    // The older file holds "haptics off" and its note besides the levels, the new one just
    // "haptics off". A split of 70 and 30 levels gives 72 - 2 + 31 - 1 = 100.
    EXPECT_EQ(lines(".1").size() - 2 + lines().size() - 1, 100u); // no line lost at the rotation
}

TEST_F(LogTest, AFileFromEarlierRunsOverTheLimitRotatesAtTheFirstLine) {
    // The temporary stream closes at the end of this statement, so the 5001 bytes are on disk
    // before Log opens the file.
    std::ofstream(file()) << std::string(5000, 'x') << '\n';
    Log::setFile(file(), 1000);
    Log::line("started");
    Log::setFile({});

    EXPECT_EQ(lines(), std::vector<std::string>{"started"});
    EXPECT_EQ(std::filesystem::file_size(file(".1")), 5001u);
}

TEST_F(LogTest, TheTableOfSeenLinesStaysBounded) {
    Log::setFile(file());
    Log::line("haptics off");
    Log::line("haptics off");
    // With "haptics off" already remembered, this many different lines go one past the limit and
    // force the table to be cleared. The pending count must be written then, or it would be lost.
    for (std::size_t i = 0; i < Log::seenLinesLimit; ++i) {
        Log::line("unique " + std::to_string(i));
    }
    Log::line("haptics off");
    Log::setFile({});

    const std::vector<std::string> written = lines();
    EXPECT_EQ(std::count(written.begin(), written.end(), "repeated 1 more time: haptics off"), 1);
    EXPECT_EQ(written.back(), "haptics off"); // written again once the table was cleared
}

struct CutCase {
    std::string text;
    std::string expected;
};

TEST(LogCut, CutsOutsideTextAtTheLimitWithoutSplittingACharacter) {
    const std::string limit(Log::outsideTextLimit, 'a');
    // One character of three bytes in UTF-8. After 199 letters a plain cut at 200 would keep only
    // its first byte, so the whole character is dropped, while the note still gives the full 202
    // bytes.
    const std::string euro = "\xE2\x82\xAC";
    const std::vector<CutCase> cases{
        {"", ""},
        {"short", "short"},
        {limit, limit},
        {limit + "b", limit + "... (201 bytes)"},
        {std::string(Log::outsideTextLimit - 1, 'a') + euro,
         std::string(Log::outsideTextLimit - 1, 'a') + "... (" + std::to_string(Log::outsideTextLimit + 2) +
             " bytes)"},
        {std::string(100000, 'z'), std::string(Log::outsideTextLimit, 'z') + "... (100000 bytes)"},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(Log::cut(c.text), c.expected) << c.text.size();
    }
}

TEST(LogCut, QuotedOutsideTextIsOneShortLine) {
    EXPECT_EQ(Log::quoted("two\nlines \"x\""), R"("two\nlines \"x\"")");
    const std::string quoted = Log::quoted(std::string(5000, '\n'));
    EXPECT_EQ(quoted.find('\n'), std::string::npos);
    // Escaping doubles a newline, so 200 kept ones take 400 characters, and the quotes and the
    // note of the length still fit below 600.
    EXPECT_LT(quoted.size(), 3 * Log::outsideTextLimit);
}

} // namespace
} // namespace engine
