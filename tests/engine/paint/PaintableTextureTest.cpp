/*
 * Checks what a paintable texture does with the stamps queued on it: how they blend, which one
 * ends on top, which area is marked as changed and whether the running counts agree with the
 * pixels. Stamps come straight from a test as commands or through the scene's brush, and take
 * effect when the harness runs a frame, so results are read after that. A recount of the whole
 * texture serves as the reference for the counts.
 */
#include "engine/paint/PaintableTexture.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/paint/PaintWorld.h"
#include "engine/render/Meshes.h"
#include "tests/engine/paint/PaintScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::ChannelCounts;
using engine::Color32;
using engine::PaintCommand;
using engine::TextureRect;
using engine::Vector2;
using engine::Vector3;

class PaintableTextureTest : public ::testing::Test {
protected:
    // The counter gives each board in a test its own name.
    engine::PaintableTexture& addPlane(int size = 64) {
        return paint.addSurface("Board " + std::to_string(++boards_), engine::Meshes::plane(), size);
    }

    // A hard brush stamp queued straight on the texture.
    static PaintCommand stampAt(Vector3 at, float radius, Color32 color = {255, 255, 255, 255}) {
        // Fields not set here keep the command's defaults, so a test changes only what it is
        // about.
        PaintCommand command;
        command.centre = at;
        command.brush.radius = radius;
        command.brush.color = color;
        return command;
    }

    paint_test::PaintScene paint;

private:
    int boards_ = 0;
};

TEST_F(PaintableTextureTest, TheTextureBecomesTheRenderersOwnMaterialsAndStartsClear) {
    auto& board = addPlane();
    const auto* renderer = board.gameObject().getComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture, board.texture());
    EXPECT_EQ(board.counts().total, 64 * 64);
    EXPECT_EQ(board.counts().ratios()[3], 0.0F);
}

TEST_F(PaintableTextureTest, CountsMatchAFullRecountAfterRandomStrokes) {
    // Fixed seeds keep the random strokes repeatable, and the trace names the one that failed.
    for (const std::uint64_t seed : {1U, 7U, 42U, 1234U, 99991U}) {
        SCOPED_TRACE(seed);
        engine::Random random(seed);
        auto& board = addPlane(96);
        // Green starts full, so strokes can also take texels out of a count and not just add to
        // it.
        board.clear({0, 255, 0, 128});
        auto& brush = paint.brush().brush;
        for (int stroke = 0; stroke < 6; ++stroke) {
            brush.radius = random.range(0.2F, 1.5F);
            brush.hardness = random.value();
            brush.opacity = random.range(0.1F, 1.0F);
            const auto channel = [&random] {
                // The upper end is excluded, so range(0, 254) stops at 253 and the full value
                // comes only from the first branch. Without that branch the strokes would hardly
                // test the counting of full channels.
                return static_cast<std::uint8_t>(random.value() < 0.5F ? 255 : random.range(0, 254));
            };
            // Braces fix the order of the four draws from left to right, so a seed gives the same
            // colour with different compilers.
            brush.color = {channel(), channel(), channel(), channel()};
            for (int point = 0; point < 5; ++point) {
                // Points reach 6 units out while the board ends at 5, so some strokes run over its
                // edges.
                paint.pointAt(
                    {random.range(-6.0F, 6.0F), random.range(-0.2F, 0.2F), random.range(-6.0F, 6.0F)});
            }
            paint.brush().endStroke(paint.brush());
        }
        EXPECT_EQ(board.counts(), ChannelCounts::of(*board.texture()));
        // The boards all lie in the same place. Left alive, this one would be painted along with
        // the next seed's board.
        paint.scene().destroy(board.gameObject());
        paint.harness.frame();
    }
}

TEST_F(PaintableTextureTest, TheListSumSkipsDestroyedTextures) {
    auto& left = addPlane(10);
    auto& right = addPlane(20);
    left.clear({255, 0, 0, 255});
    const std::vector<engine::Ref<engine::PaintableTexture>> list{left, right};
    ChannelCounts sum = ChannelCounts::of(list);
    // 10 x 10 and 20 x 20 texels make 500. The left board's 100 red ones are a share of 100 / 500
    // = 0.2.
    EXPECT_EQ(sum.total, 500);
    EXPECT_EQ(sum.full[0], 100);
    EXPECT_FLOAT_EQ(sum.ratios()[0], 0.2F);
    EXPECT_EQ(sum.ratios()[1], 0.0F);

    paint.scene().destroy(left.gameObject());
    paint.harness.frame();
    // The list still holds its reference to the destroyed board, which must drop out of the total
    // and leave 400.
    sum = ChannelCounts::of(list);
    EXPECT_EQ(sum.total, 400);
    EXPECT_EQ(sum.ratios()[0], 0.0F);
    EXPECT_EQ(ChannelCounts{}.ratios()[0], 0.0F) << "no texels is no share, not a division by zero";
}

TEST_F(PaintableTextureTest, WritesMadeOutsidePaintingAreCountedAgain) {
    auto& board = addPlane(8);
    // Writes to the texture directly, past the stamps from which the running counts are kept.
    board.texture()->setPixel(2, 3, {255, 255, 255, 255});
    paint.harness.frame();
    EXPECT_EQ(board.counts().full[3], 1);
}

TEST_F(PaintableTextureTest, EachTexelTakesOneStampOnceEvenOnSharedEdges) {
    // The plane's cells split along their diagonal, right through texel centres.
    auto& board = addPlane(100);
    // 100 texels over 10 units make 10 to a unit, so a radius of 3 units is 30 texels.
    PaintCommand half = stampAt({0.0F, 0.0F, 0.0F}, 3.0F);
    half.brush.opacity = 0.5F;
    board.submit(half);
    paint.harness.frame();
    int painted = 0;
    for (const Color32 texel : board.texture()->pixels()) {
        if (texel.a != 0) {
            // One stamp at half opacity gives 0.5 * 255 = 127.5, rounded to 128. A texel painted
            // by both triangles at a shared edge would come out higher.
            ASSERT_EQ(texel.a, 128);
            ++painted;
        }
    }
    // The disc holds about 2827 texels; the margin of 60, some two percent, allows for the ragged
    // rim.
    EXPECT_NEAR(painted, 3.14159 * 30 * 30, 60); // a disc of 30 texels' radius
}

TEST_F(PaintableTextureTest, SoftStampsRepeatedReachTheFullValue) {
    auto& board = addPlane(32);
    PaintCommand soft = stampAt({0.0F, 0.0F, 0.0F}, 1.0F);
    soft.brush.hardness = 0.0F;
    soft.brush.opacity = 0.2F;
    soft.pressure = 0.5F;
    board.submit(soft);
    paint.harness.frame();
    const Color32 centre = board.texture()->getPixel(16, 16);
    EXPECT_GT(centre.a, 0);
    EXPECT_LT(centre.a, 255);
    // When a small weight is applied to whole numbers, the last steps can round to nothing and
    // leave the value stuck just under 255. Sixty more stamps must get all the way there.
    for (int i = 0; i < 60; ++i) {
        board.submit(soft);
    }
    paint.harness.frame();
    EXPECT_EQ(board.texture()->getPixel(16, 16).a, 255);
    EXPECT_EQ(board.counts(), ChannelCounts::of(*board.texture()));
}

TEST_F(PaintableTextureTest, HigherPriorityEndsOnTopWithinAFrame) {
    auto& board = addPlane(32);
    PaintCommand red = stampAt({0.0F, 0.0F, 0.0F}, 1.0F, {255, 0, 0, 255});
    red.priority = 1;
    board.submit(red);
    // Blue is queued last and would cover the red if the order of submission decided.
    board.submit(stampAt({0.0F, 0.0F, 0.0F}, 1.0F, {0, 0, 255, 255}));
    paint.harness.frame();
    EXPECT_EQ(board.texture()->getPixel(16, 16), (Color32{255, 0, 0, 255}));
}

TEST_F(PaintableTextureTest, TheChangedAreaHoldsExactlyTheChangedTexels) {
    auto& board = addPlane(64);
    // Forgets the changes left from setting up the board, so that just the two stamps below are
    // recorded.
    board.texture()->clearChanges();
    const std::vector<Color32> before(board.texture()->pixels().begin(), board.texture()->pixels().end());
    board.submit(stampAt({1.3F, 0.0F, -2.1F}, 0.9F));
    board.submit(stampAt({-2.0F, 0.0F, 0.4F}, 0.5F));
    paint.harness.frame();

    TextureRect changed;
    const auto pixels = board.texture()->pixels();
    for (int i = 0; i < 64 * 64; ++i) {
        if (pixels[static_cast<std::size_t>(i)] != before[static_cast<std::size_t>(i)]) {
            // Grows a rectangle one changed texel at a time. The recorded area must equal it, so
            // an area that is merely large enough does not pass.
            changed = changed.united({i % 64, i / 64, 1, 1});
        }
    }
    EXPECT_FALSE(changed.empty());
    EXPECT_EQ(board.texture()->changedArea(), changed);

    board.texture()->clearChanges(); // what the renderer does once uploaded
    EXPECT_TRUE(board.texture()->changedArea().empty());
    // The same stamp is about to be repeated, white over white, and must not raise the version
    // either.
    const auto version = board.texture()->version();
    board.submit(stampAt({1.3F, 0.0F, -2.1F}, 0.9F));
    paint.harness.frame();
    EXPECT_TRUE(board.texture()->changedArea().empty()) << "painting over paint changes nothing to upload";
    EXPECT_EQ(board.texture()->version(), version);
}

TEST_F(PaintableTextureTest, HitsReachOnlyTheSurfacesTheBrushTouches) {
    auto& near = addPlane(16);
    // Five units above the first board, far out of reach of a brush with a radius of 1.
    auto& far = paint.addSurface("Far", engine::Meshes::plane(), 16, {0.0F, 5.0F, 0.0F});
    paint.brush().brush.radius = 1.0F;
    paint.pointAt({0.0F, 0.05F, 0.0F});
    EXPECT_GT(near.counts().full[3], 0);
    EXPECT_EQ(far.counts().full[3], 0);
    EXPECT_EQ(paint.scene().system<engine::PaintWorld>().textures().size(), 2U);
    far.setEnabled(false);
    EXPECT_EQ(paint.scene().system<engine::PaintWorld>().textures().size(), 1U);
}

TEST_F(PaintableTextureTest, WithoutARendererNothingIsPaintedAndALineSaysWhy) {
    std::vector<std::string> lines;
    engine::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    // Created by hand because addSurface would attach a renderer.
    auto& bare = paint.scene().createObject("Bare").addComponent<engine::PaintableTexture>(8, 8);
    paint.scene().awakePending();
    // The sink refers to the local list of lines, so it is taken off before the assertion below,
    // which can leave the test early.
    engine::Log::setSink({});
    ASSERT_EQ(lines.size(), 1U);
    bare.submit(stampAt({}, 5.0F));
    paint.harness.frame();
    EXPECT_EQ(bare.counts().full[3], 0);
}

} // namespace
