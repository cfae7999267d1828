// Draws small scenes of its own in a real window and reads the screenshot back. Needs a display:
// tests/scripts/renderer_test.sh runs these under Xvfb; without a display they skip.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Ui.h"
#include "platform/sdl/SdlApp.h"
#include "tests/tools/PngImage.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using testing_support::PngImage;

constexpr Color sky = Color::hex(0x87CEEB);
constexpr Color grass = Color::hex(0x7BC86C);

// Integer weights of 3, 6 and 1 over 10, so white gives 255 and black 0. It serves only to compare
// the brightness of two pixels.
int luminance(PngImage::Pixel p) {
    return (p.r * 3 + p.g * 6 + p.b) / 10;
}

// The colour's floats run from 0 to 1 and are rounded to the pixel's 0 to 255 scale. Every channel
// must lie within the tolerance on its own, so a large error in one is not averaged away by the
// others.
bool near(PngImage::Pixel p, Color c, int tolerance = 3) {
    const auto channel = [](float v) { return static_cast<int>(std::lround(v * 255.0F)); };
    return std::abs(p.r - channel(c.r)) <= tolerance && std::abs(p.g - channel(c.g)) <= tolerance &&
           std::abs(p.b - channel(c.b)) <= tolerance;
}

// A range rather than one colour, so shading inside the coin still passes. The sky fails it, with
// a red of 135 and a blue of 235.
bool gold(PngImage::Pixel p) {
    return p.r > 200 && p.g > 130 && p.g < 230 && p.b < 120;
}

std::string describe(PngImage::Pixel p) {
    return std::to_string(p.r) + " " + std::to_string(p.g) + " " + std::to_string(p.b);
}

// A small world (ground, a floating plate, a textured card) under a canvas of sprites.
struct Gallery {
    engine::Scene scene;
    engine::Camera* camera = nullptr;

    Gallery() {
        engine::Scene::setCurrent(&scene);
        auto& eye = scene.createObject("Camera");
        eye.setTag(engine::Camera::mainCameraTag);
        // From a height of 6 and a pitch of 35 degrees down, the view's centre meets the ground at
        // about z = -8 + 6 / tan(35°) = 0.6, close to the middle of the scene.
        eye.transform().setPosition({0.0F, 6.0F, -8.0F});
        eye.transform().setEulerAngles({35.0F, 0.0F, 0.0F});
        camera = &eye.addComponent<engine::Camera>();
        camera->backgroundColor = sky;
        auto& sun = scene.createObject("Sun");
        // Pitch 50 and yaw 30 give the light direction (cos 50 · sin 30, -sin 50, cos 50 · cos 30)
        // = (0.3214, -0.7660, 0.5567). The shadow test uses these numbers, so both must change
        // together.
        sun.transform().setEulerAngles({50.0F, 30.0F, 0.0F});
        sun.addComponent<engine::Light>();
        add("Ground", engine::Meshes::plane(), grass, {0.0F, 0.0F, 0.0F}, {2.0F, 1.0F, 2.0F});
        add("Plate", engine::Meshes::box(), Color::hex(0xE0664A), {-1.5F, 2.0F, -1.0F}, {1.5F, 0.2F, 1.5F});
        addCard();
        addInterface();
    }

    void add(const char* name, std::shared_ptr<const engine::Mesh> mesh, Color color, Vector3 at,
             Vector3 scale) {
        auto& object = scene.createObject(name);
        object.transform().setPosition(at);
        object.transform().setLocalScale(scale);
        object.addComponent<engine::MeshRenderer>(std::move(mesh), engine::Material::create(name, color));
    }

    // Red, green, blue and white texels from the bottom-left, unlit, facing the camera.
    void addCard() {
        auto texture = engine::Texture::create(2, 2);
        // Point filtering keeps the borders between the four texels hard, and the unlit material
        // below keeps the light out of them, so the test can expect nearly pure colours.
        texture->filterMode = engine::Texture::FilterMode::Point;
        texture->setPixel(0, 0, {255, 0, 0, 255});
        texture->setPixel(1, 0, {0, 255, 0, 255});
        texture->setPixel(0, 1, {0, 0, 255, 255});
        texture->setPixel(1, 1, {255, 255, 255, 255});
        auto material = engine::Material::create("Card");
        material->mainTexture = texture;
        material->unlit = true;
        auto& card = scene.createObject("Card");
        card.transform().setPosition(cardCentre);
        // The same pitch as the camera, which turns the card square to the view.
        card.transform().setEulerAngles({35.0F, 0.0F, 0.0F});
        card.transform().setLocalScale({1.5F, 1.5F, 1.0F});
        card.addComponent<engine::MeshRenderer>(engine::Meshes::quad(), material);
    }

    // Places the sprites by their centres, measured from the canvas's top-left corner. At 540 by
    // 960 two units make one pixel, so the coin at (150, -150) with side 200 covers pixels 25 to
    // 125 both ways. The pixel positions in the tests follow from these numbers.
    void addInterface() {
        auto& canvas = engine::Ui::createCanvas(scene, "Interface");
        auto& root = canvas.transform();
        using engine::Ui;
        Ui::createImage(root, "Coin", Ui::at({0.0F, 1.0F}, {150.0F, -150.0F}, {200.0F, 200.0F}),
                        Color::white(), engine::sprites::coin);
        Ui::createImage(root, "Heart", Ui::at({0.0F, 1.0F}, {450.0F, -150.0F}, {200.0F, 200.0F}),
                        Color::white(), engine::sprites::heart);
        Ui::createImage(root, "Dot", Ui::at({0.0F, 1.0F}, {750.0F, -150.0F}, {200.0F, 200.0F}),
                        Color::white(), engine::sprites::circle);
        auto& dial = Ui::createImage(root, "Dial", Ui::at({0.0F, 1.0F}, {150.0F, -450.0F}, {200.0F, 200.0F}),
                                     Color::hex(0x3060FF), engine::sprites::circle);
        dial.type = engine::Image::Type::Filled;
        dial.fillMethod = engine::Image::FillMethod::Radial360;
        // With this origin and a clockwise fill, the quarter set below starts at the top and
        // covers the upper right, which the sprite test checks.
        dial.fillOrigin = 2;
        dial.fillClockwise = true;
        dial.setFillAmount(0.25F);
        Ui::createText(root, "Label", Ui::at({0.5F, 0.0F}, {0.0F, 150.0F}, {900.0F, 200.0F}), "Recess",
                       120.0F);
    }

    // The screenshot's pixel where a world point shows (y from the top).
    PngImage::Pixel seen(const PngImage& image, Vector3 world) const {
        // Screen points count y from the bottom and image rows from the top, hence the flip: y = 0
        // falls on row 959 of an image 960 high.
        const Vector3 s = camera->worldToScreenPoint(world);
        return image.at(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    }

    static constexpr Vector3 cardCentre{2.5F, 3.0F, 0.0F};
};

// Opens a window of the given size, runs the scene in it and reads back the screenshot the app
// writes. An empty result makes the tests skip. Each caller passes its own name, so their files in
// the shared temporary folder stay apart.
std::optional<PngImage> shoot(engine::Scene& scene, int width, int height, const std::string& name) {
    const auto file = std::filesystem::temp_directory_path() / ("recess-" + name + ".png");
    auto app = platform::SdlApp::open({width, height, file, 0.1, std::nullopt,
                                       std::filesystem::path(RECESS_SOURCE_DIR) / "assets" / "fonts", false,
                                       nullptr});
    if (!app) {
        return std::nullopt;
    }
    EXPECT_EQ(app->run(scene), 0);
    return PngImage::read(file);
}

TEST(WindowRender, DrawsTheWorldLitAndShadowedUnderTheInterface) {
    Gallery gallery;
    const auto image = shoot(gallery.scene, 540, 960, "gallery");
    if (!image) {
        GTEST_SKIP() << "no display";
    }
    // Fatal, since the fixed pixel positions below hold only for an image of this width.
    ASSERT_EQ(image->width, 540);
    EXPECT_TRUE(near(image->at(500, 10), sky)) << describe(image->at(500, 10));

    // Sunlit grass, and the plate's shadow on it: the light travels down, right and away.
    const Vector3 sun = Vector3{0.3214F, -0.7660F, 0.5567F};
    // Follows the light from the plate's centre down to the ground. Falling 2 units at 0.7660 per
    // unit of light takes 2.61 units, so the shadow's centre lands near (-0.66, 0, 0.45).
    const Vector3 shadowed = Vector3{-1.5F, 2.0F, -1.0F} + sun * (2.0F / 0.7660F);
    const auto lit = gallery.seen(*image, {-3.0F, 0.0F, 4.0F});
    const auto dark = gallery.seen(*image, shadowed);
    EXPECT_STREQ(testing_support::colourFamily(lit), "green") << describe(lit);
    EXPECT_STREQ(testing_support::colourFamily(dark), "green") << describe(dark);
    // Both points must still look green, but the shadowed one has to be clearly darker: with a lit
    // luminance of 150 it must stay below 120.
    EXPECT_LT(luminance(dark), luminance(lit) * 8 / 10) << describe(dark) << " vs " << describe(lit);

    // The card's texels, bottom row first, as the texture stores them.
    const Vector3 c = Gallery::cardCentre;
    // The z offset keeps the sample on the tilted card. Its upward direction is (0, cos 35, sin
    // 35), so a step of 0.3 in y needs about 0.3 · 0.574 / 0.819 = 0.21 in z.
    const auto bottomLeft = gallery.seen(*image, c + Vector3{-0.35F, -0.3F, -0.2F});
    const auto topRight = gallery.seen(*image, c + Vector3{0.35F, 0.3F, 0.2F});
    EXPECT_TRUE(near(bottomLeft, Color::hex(0xFF0000), 8)) << describe(bottomLeft);
    EXPECT_TRUE(near(topRight, Color::white(), 8)) << describe(topRight);
}

TEST(WindowRender, DrawsSpritesFillsAndText) {
    Gallery gallery;
    const auto image = shoot(gallery.scene, 540, 960, "sprites");
    if (!image) {
        GTEST_SKIP() << "no display";
    }
    // Canvas units are half pixels here; y counts from the top.
    EXPECT_TRUE(gold(image->at(75, 75))) << describe(image->at(75, 75));
    // 32 pixels above the coin's centre, so the face must be gold well away from the middle too.
    EXPECT_TRUE(gold(image->at(75, 43))) << describe(image->at(75, 43));
    // Only 5 pixels in from the rectangle's corner at (25, 25). That is about 64 pixels from the
    // centre, outside a circle of radius 50, so the sky must show through.
    EXPECT_TRUE(near(image->at(30, 30), sky))
        << "the coin's corners stay clear: " << describe(image->at(30, 30));
    EXPECT_STREQ(testing_support::colourFamily(image->at(225, 85)), "red") << describe(image->at(225, 85));
    EXPECT_TRUE(near(image->at(375, 75), Color::white()));
    EXPECT_TRUE(near(image->at(330, 30), sky)) << describe(image->at(330, 30));
    // A quarter of the dial, clockwise from the top: the upper right only.
    EXPECT_TRUE(near(image->at(100, 200), Color::hex(0x3060FF), 6)) << describe(image->at(100, 200));
    // The dial's centre is pixel (75, 225). The point above is 25 right and 25 up from it; these
    // two lie in the lower left and lower right quarters, which must stay empty. The wide
    // tolerance also rejects a faint tint of the dial's blue.
    EXPECT_FALSE(near(image->at(50, 250), Color::hex(0x3060FF), 40)) << describe(image->at(50, 250));
    EXPECT_FALSE(near(image->at(100, 250), Color::hex(0x3060FF), 40)) << describe(image->at(100, 250));
    // The label: white glyphs over the grass.
    int white = 0;
    // The label's rectangle covers pixels 45 to 495 across and 835 to 935 down; the scan stays a
    // little inside it. Of its 420 · 80 = 33600 pixels, more than 1500 must be white, which shows
    // that text was drawn without fixing the shape of the glyphs.
    for (int y = 840; y < 920; ++y) {
        for (int x = 60; x < 480; ++x) {
            white += near(image->at(x, y), Color::white(), 10) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 1500);
}

TEST(WindowRender, AWideWindowIsFilledByTheGameToItsEdges) {
    Gallery gallery;
    const auto image = shoot(gallery.scene, 800, 960, "wide");
    if (!image) {
        GTEST_SKIP() << "no display";
    }
    // The run must set the scene's screen to the whole window instead of keeping a narrower phone
    // shape.
    EXPECT_EQ(gallery.scene.screen().width, 800);
    EXPECT_EQ(gallery.scene.screen().height, 960);
    EXPECT_TRUE(near(image->at(5, 10), sky)) << describe(image->at(5, 10));
    EXPECT_TRUE(near(image->at(795, 10), sky)) << describe(image->at(795, 10));
    const engine::Rect coin = gallery.scene.find("Coin")->getComponent<engine::RectTransform>()->screenRect();
    const engine::Vector2 centre = coin.center();
    // A 540-pixel column centred in 800 pixels would start at x = 130 and put the coin's centre at
    // 205, so the limit of 200 tells the two layouts apart.
    EXPECT_LT(centre.x, 200.0F) << "the interface keeps to the window's corner";
    EXPECT_TRUE(gold(image->at(static_cast<int>(centre.x), image->height - 1 - static_cast<int>(centre.y))));
}

// Every sprite of engine/ui/Sprites.h in a grid of 100-pixel images on a plain background.
TEST(WindowRender, EverySpriteInksItsRectangleAndNoMore) {
    namespace s = engine::sprites;
    // The order matters: the index gives the grid cell here and the matching entry in fillsCorners
    // below. A new sprite needs an entry in both arrays at the same place.
    const char* all[] = {s::rectangle, s::rounded, s::pill,  s::circle, s::ring,  s::shadow, s::glow,
                         s::gradient,  s::cross,   s::check, s::play,   s::arrow, s::gear,   s::coin,
                         s::heart,     s::key,     s::star,  s::lock,   s::chest};
    constexpr Color background = Color::hex(0x203040);
    engine::Scene scene;
    engine::Scene::setCurrent(&scene);
    auto& eye = scene.createObject("Camera");
    eye.addComponent<engine::Camera>().backgroundColor = background;
    auto& canvas = engine::Ui::createCanvas(scene, "Interface");
    for (std::size_t i = 0; i < std::size(all); ++i) {
        // Four cells a row, 260 units apart. Sprite 5 is in column 1, row 1, with its centre at
        // (410, -410), which is pixel (205, 205).
        const Vector2 cell{static_cast<float>(i % 4) * 260.0F + 150.0F,
                           -static_cast<float>(i / 4) * 260.0F - 150.0F};
        engine::Ui::createImage(canvas.transform(), all[i],
                                engine::Ui::at({0.0F, 1.0F}, cell, {200.0F, 200.0F}), Color::white(), all[i]);
    }
    const auto image = shoot(scene, 540, 960, "every-sprite");
    if (!image) {
        GTEST_SKIP() << "no display";
    }
    // True only for entries 0 and 7, the plain rectangle and the gradient, whose ink reaches the
    // top-left corner.
    const bool fillsCorners[] = {true,  false, false, false, false, false, false, true,  false, false,
                                 false, false, false, false, false, false, false, false, false};
    for (std::size_t i = 0; i < std::size(all); ++i) {
        SCOPED_TRACE(std::string("sprite '") + all[i] + "'");
        // The same grid in pixels: 260 units are 130 pixels, and the first image starts at 75 - 50
        // = 25. Sprite 5 starts at 155 both across and down.
        const int left = static_cast<int>(i % 4) * 130 + 25;
        const int top = static_cast<int>(i / 4) * 130 + 25;
        int inked = 0;
        for (int y = top; y < top + 100; ++y) {
            for (int x = left; x < left + 100; ++x) {
                // Everything that differs from the background counts as ink, whatever its colour,
                // so soft or coloured sprites are measured like white ones.
                inked += near(image->at(x, y), background, 4) ? 0 : 1;
            }
        }
        // 800 of the 100 · 100 pixels, or 8 percent, is low enough for thin shapes and still
        // catches a sprite that draws nothing or almost nothing.
        EXPECT_GT(inked, 800) << "too little drawn";
        EXPECT_TRUE(near(image->at(left - 3, top + 50), background, 4)) << "drawn outside its rectangle";
        // Checked both ways: a corner that should be clear must not be inked, and one that should
        // be filled must be.
        EXPECT_EQ(!near(image->at(left, top), background, 4), fillsCorners[i])
            << describe(image->at(left, top));
    }
}

} // namespace
