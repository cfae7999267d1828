/*
 * Checks that successful writes raise a texture's version while rejected ones leave it alone, and
 * that out-of-range sizes are clamped instead of refused. The clamping test borrows the static log
 * sink to count the lines written.
 */
#include "engine/render/Texture.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Color32;
using engine::Texture;

TEST(TextureTest, EveryChangeRaisesTheVersion) {
    Texture texture(4, 2, Color32{0, 0, 0, 255});
    const auto start = texture.version();
    EXPECT_TRUE(texture.setPixel(3, 1, Color32{255, 0, 0, 255}));
    EXPECT_GT(texture.version(), start);
    // The index is y * width + x, here 1 * 4 + 3 = 7.
    EXPECT_EQ(texture.pixels()[7], (Color32{255, 0, 0, 255})); // rows run bottom up, x across

    const auto beforeMiss = texture.version();
    EXPECT_FALSE(texture.setPixel(4, 0, Color32{}));
    EXPECT_FALSE(texture.setPixel(0, -1, Color32{}));
    EXPECT_EQ(texture.version(), beforeMiss);

    texture.writablePixels()[0] = Color32{0, 255, 0, 255};
    EXPECT_GT(texture.version(), beforeMiss);
    EXPECT_EQ(texture.getPixel(-5, -5), (Color32{0, 255, 0, 255})); // nearest edge pixel
}

TEST(TextureTest, SizesOutOfRangeArePulledInWithALogLine) {
    std::vector<std::string> lines;
    engine::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    const auto texture = Texture::create(0, Texture::maximumSize + 1);
    // The sink holds a reference to the local vector, so it is replaced before the test ends.
    engine::Log::setSink({});
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->height(), Texture::maximumSize);
    EXPECT_EQ(texture->pixels().size(), static_cast<std::size_t>(Texture::maximumSize));
    // One line for each clamped side: width 0 became 1, and the height lost its extra 1.
    EXPECT_EQ(lines.size(), 2U);
    EXPECT_NE(Texture::create(1, 1)->id(), texture->id());
}

} // namespace
