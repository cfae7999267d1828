#include "platform/sdl/LineBreaker.h"

#include <gtest/gtest.h>

namespace {

using platform::LineBreaker;

// Ten units a character, spaces included: widths are easy to read off the strings.
int tenEach(const std::string& text) {
    return static_cast<int>(text.size()) * 10;
}

TEST(LineBreaker, FillsLinesButLeavesNoWordAloneOnTheLast) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Hold to grow the plank", 300, {"Hold to grow the plank"}},
        {"Slide up to go, stop at the station", 300, {"Slide up to go, stop at", "the station"}},
        // Greedy breaking would leave "key" alone.
        {"Type the pass number, then the green key", 360, {"Type the pass number, then the", "green key"}},
        {"Type the pass number then key", 270, {"Type the pass number", "then key"}},
        // Two words on the line before: taking one would leave that one alone instead.
        {"Scrub clean!", 100, {"Scrub", "clean!"}},
        {"Fill the tray\nthen serve it", 500, {"Fill the tray", "then serve it"}},
        {"", 100, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineBreaker::lines(c.text, c.width, tenEach), c.lines) << c.text;
    }
}

TEST(LineBreaker, ThePairMovesDownOnlyWhenItFits) {
    // "aaaa bbbbbbbbbbbbbbbbbb" would be 230 wide: the lone word stays.
    EXPECT_EQ(LineBreaker::lines("x y aaaa bbbbbbbbbbbbbbbbbb", 190, tenEach),
              (std::vector<std::string>{"x y aaaa", "bbbbbbbbbbbbbbbbbb"}));
    EXPECT_EQ(LineBreaker::joined({"one", "two"}), "one\ntwo");
}

} // namespace
