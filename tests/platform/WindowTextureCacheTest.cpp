// The texture cache needs a GL context; without one these skip. What GL holds is read back through a
// framebuffer, since GL ES cannot read a texture directly.
#include "engine/render/Texture.h"
#include "platform/sdl/TextureCache.h"
#include "tests/platform/GlContextTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color32;
using engine::Texture;

struct WindowTextureCache : testing_support::GlContextTest {
    // Attaches the texture to a temporary framebuffer and reads level 0 back as RGBA bytes. The
    // given texture supplies only the size; the pixels come from GL.
    static std::vector<Color32> held(GLuint name, const Texture& texture) {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        std::vector<Color32> pixels(texture.pixels().size());
        // Rows of four-byte pixels are always a multiple of four bytes long, so this alignment
        // adds no padding and the rows fill the vector without gaps.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        return pixels;
    }

    static bool same(const std::vector<Color32>& gpu, const Texture& texture) {
        // With both end iterators given, std::equal also returns false when the sizes differ.
        return std::equal(gpu.begin(), gpu.end(), texture.pixels().begin(), texture.pixels().end());
    }
};

TEST_F(WindowTextureCache, OnlyTheChangedAreaGoesUpAndThenItIsCleared) {
    platform::TextureCache cache;
    const auto texture = Texture::create(16, 8, {0, 0, 255, 255});
    const GLuint name = cache.texture(texture);
    EXPECT_TRUE(texture->changedArea().empty());

    texture->setPixel(3, 2, {255, 0, 0, 255});
    texture->setPixel(10, 5, {0, 255, 0, 255});
    // The smallest rectangle around both texels: x from 3 to 10 is 8 wide and y from 2 to 5 is 4
    // high.
    EXPECT_EQ(texture->changedArea(), (engine::TextureRect{3, 2, 8, 4}));
    EXPECT_EQ(cache.texture(texture), name);
    EXPECT_TRUE(texture->changedArea().empty());
    // The area is 8 texels wide but its rows lie 16 apart in memory. An upload that read them as
    // packed would shift every row after the first, and this comparison would show it.
    EXPECT_TRUE(same(held(name, *texture), *texture)) << "rows of the area come from their own rows";
}

TEST_F(WindowTextureCache, ACopyThatMissedEarlierChangesGoesUpWhole) {
    platform::TextureCache cache;
    const auto texture = Texture::create(16, 8, {0, 0, 255, 255});
    const GLuint name = cache.texture(texture);
    texture->setPixel(1, 1, {255, 0, 0, 255});
    texture->clearChanges(); // taken by someone else: this cache never saw the red texel
    texture->setPixel(14, 6, {0, 255, 0, 255});
    // The changed area now covers only (14, 6). Sending that alone would leave (1, 1) blue on the
    // GPU, so the cache has to notice the gap and send the whole texture.
    cache.texture(texture);
    EXPECT_TRUE(same(held(name, *texture), *texture));
}

} // namespace
