// The text cache needs a GL context; without one these skip.
#include "platform/sdl/TextCache.h"
#include "tests/platform/GlContextTest.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using platform::TextCache;

struct WindowText : testing_support::GlContextTest {
    // The fonts come from the source tree, so the tests do not depend on the working directory or
    // on installed fonts.
    static std::filesystem::path fonts() {
        return std::filesystem::path(RECESS_SOURCE_DIR) / "assets" / "fonts";
    }
};

TEST_F(WindowText, PicturesAreKeptPerStringSizeAndWeight) {
    TextCache texts(fonts());
    ASSERT_TRUE(texts.ready());
    // The key holds the text, the size, the bold flag, the wrap width, where 0 keeps the text on
    // one line, and the alignment.
    const TextCache::Picture hello = texts.picture({"Hello", 40, false, 0, TextCache::LineAlign::Center});
    ASSERT_NE(hello.texture, 0U);
    EXPECT_GT(hello.width, 60);
    EXPECT_GT(hello.height, 35);
    // An equal key must return the same GL texture, which shows that the picture was kept and not
    // drawn anew.
    EXPECT_EQ(texts.picture({"Hello", 40, false, 0, TextCache::LineAlign::Center}).texture, hello.texture);
    EXPECT_GT(texts.picture({"Hello", 40, true, 0, TextCache::LineAlign::Center}).width, hello.width)
        << "bold is wider";
    EXPECT_GT(texts.picture({"Hello", 80, false, 0, TextCache::LineAlign::Center}).height, hello.height);
    // Regular 40, bold 40 and regular 80 make three; the repeated request added none.
    EXPECT_EQ(texts.entries(), 3U);
    EXPECT_EQ(texts.picture({"", 40, false, 0, TextCache::LineAlign::Center}).texture, 0U);
}

TEST_F(WindowText, WrappingBreaksLinesInsideTheWidth) {
    TextCache texts(fonts());
    const std::string sentence = "Slide up to go, stop at the station";
    const auto line = texts.picture({sentence, 30, false, 0, TextCache::LineAlign::Center});
    const auto wrapped = texts.picture({sentence, 30, false, 200, TextCache::LineAlign::Center});
    // Proves that the sentence does not fit 200 pixels on one line, so the wrapped picture really
    // had to break it.
    EXPECT_GT(line.width, 200);
    EXPECT_LE(wrapped.width, 200);
    EXPECT_GE(wrapped.height, line.height * 2);
}

TEST_F(WindowText, TheLeastRecentlyDrawnGoOnceThePixelBudgetIsFull) {
    TextCache texts(fonts());
    const TextCache::Key busy{"busy", 100, false, 0, TextCache::LineAlign::Center};
    texts.picture(busy);
    std::size_t drawn = 0;
    std::size_t largest = 0;
    int fillers = 0;
    // Drawing twice the budget forces old pictures out, whatever size each one turns out to have.
    while (drawn < 2 * TextCache::pixelBudget) {
        // The running number makes each filler a key of its own, so none is answered from the
        // cache.
        const auto p = texts.picture({"a longer line of text number " + std::to_string(fillers++), 120, false,
                                      0, TextCache::LineAlign::Center});
        const auto pixels = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
        drawn += pixels;
        largest = std::max(largest, pixels);
        texts.picture(busy); // drawn every frame
    }
    // Without removal there would be one entry for each filler and one for the busy text.
    EXPECT_LT(texts.entries(), static_cast<std::size_t>(fillers) + 1U) << "old texts must have gone";
    // The total may pass the budget by at most one picture, here the largest one seen.
    EXPECT_LE(texts.pixels(), TextCache::pixelBudget + largest);
    const std::size_t before = texts.entries();
    EXPECT_NE(texts.picture(busy).texture, 0U);
    // The count must not move, as it could if the busy text had been dropped and had to be added
    // again.
    EXPECT_EQ(texts.entries(), before) << "a text drawn every frame never leaves";
}

TEST_F(WindowText, WithoutFontsNothingDrawsAndTheLogSaysWhy) {
    // The capture is made before the cache so that it also receives what the cache's constructor
    // logs.
    const engine::test::LogCapture log;
    TextCache texts(std::filesystem::path("/nonexistent"));
    EXPECT_FALSE(texts.ready());
    EXPECT_EQ(texts.picture({"Hello", 40, false, 0, TextCache::LineAlign::Center}).texture, 0U);
    EXPECT_EQ(log.count("does not open"), 2);
}

} // namespace
