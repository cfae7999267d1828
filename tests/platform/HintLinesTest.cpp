// The hints of the waiting screen laid out with the window's own font and line breaking: each fits
// its rectangle in at most two lines and leaves no word alone on the last one.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/Menus.h"
#include "platform/sdl/LineBreaker.h"
#include "tests/support/GameHarness.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// The test reads the menus at indexes 0 to 8, so the list must hold at least this many.
constexpr std::size_t rotationSize = 9;
constexpr std::size_t mostLines = 2;

// Owns one open font and closes it when it goes out of scope, so the loop below can open a font
// for each hint without keeping them.
struct Font {
    TTF_Font* font = nullptr;
    Font(const std::filesystem::path& file, int pixelSize) {
        if (TTF_WasInit() == 0) {
            TTF_Init();
        }
        // A failed open leaves null. The destructor copes with that but width does not check for
        // it, so test font before measuring.
        font = TTF_OpenFont(file.c_str(), pixelSize);
    }
    ~Font() {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    // A copy would hold the same handle and close it a second time.
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int width(const std::string& text) const {
        int w = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
        return w;
    }
};

// Splits on whitespace, so repeated spaces add no words and an empty line counts 0.
std::size_t wordsIn(const std::string& line) {
    std::istringstream in(line);
    std::size_t count = 0;
    for (std::string word; in >> word;) {
        ++count;
    }
    return count;
}

TEST(HintLines, EveryHintFitsTwoLinesWithNoWordAloneOnTheLast) {
    // The reference screen: canvas units are pixels, as the font measures them.
    testing_support::GameHarness harness;
    harness.frame();
    const auto fonts = std::filesystem::path(RECESS_SOURCE_DIR) / "assets" / "fonts";
    const game::Menus& menus = game::Menus::Instance();
    ASSERT_GE(menus.waitingToPlayMenus.size(), rotationSize);
    for (std::size_t id = 0; id < rotationSize; ++id) {
        const auto* hint =
            menus.waitingToPlayMenus[id]->transform().find("Hint")->gameObject().getComponent<engine::Text>();
        ASSERT_NE(hint, nullptr);
        // Weight and size come from the hint itself, since both change the widths and so the line
        // breaks. The size is cut to whole pixels because TTF_OpenFont is given an int here.
        const Font font(fonts / (hint->bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"),
                        static_cast<int>(hint->pixelFontSize()));
        ASSERT_NE(font.font, nullptr);
        const engine::Vector2 box = hint->gameObject().getComponent<engine::RectTransform>()->size();
        const auto lines =
            platform::LineBreaker::lines(hint->text(), static_cast<int>(box.x),
                                         [&](const std::string& piece) { return font.width(piece); });
        SCOPED_TRACE(hint->text());
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(lines.size(), mostLines);
        // The height needed is the line count times the font's line skip: two lines at a skip of
        // 40 need a box at least 80 high.
        EXPECT_LE(static_cast<float>(lines.size() * static_cast<std::size_t>(TTF_FontLineSkip(font.font))),
                  box.y);
        for (const std::string& line : lines) {
            EXPECT_LE(static_cast<float>(font.width(line)), box.x) << line;
        }
        // A hint that fits on one line is exempt; the rule concerns only what a break leaves on
        // the last line.
        if (lines.size() > 1) {
            EXPECT_GT(wordsIn(lines.back()), 1U) << "a word alone: " << lines.back();
        }
    }
}

} // namespace
