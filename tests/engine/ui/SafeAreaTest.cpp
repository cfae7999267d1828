#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::Ui;

struct Phone {
    Screen screen;
    float scale;     // the whole 1080 x 1920 reference inside the safe area
    Rect topRight;   // a 100-unit square in the safe area's top-right corner, in pixels
    Rect bottomLeft; // and one in its bottom-left corner
};

struct SafeAreaTest : ui_test::UiFixture {};

TEST_F(SafeAreaTest, TheReferenceFitsInsideTheSafeAreaAndCornersKeepToItsEdges) {
    const Phone phones[] = {
        {{1080, 1920}, 1.0F, {980, 1820, 100, 100}, {0, 0, 100, 100}},
        // Tall and notched: the width rules; corners move in by the insets.
        {{1170, 2532, {.top = 141, .right = 0, .bottom = 102, .left = 0}},
         1170.0F / 1080.0F,
         {1170 - 108.333F, 2532 - 141 - 108.333F, 108.333F, 108.333F},
         {0, 102, 108.333F, 108.333F}},
        // 4:3: the height rules and the canvas grows wider than the reference.
        {{1536, 2048},
         2048.0F / 1920.0F,
         {1536 - 106.667F, 2048 - 106.667F, 106.667F, 106.667F},
         {0, 0, 106.667F, 106.667F}},
        // Landscape with the notch at the left.
        {{1280, 720, {.top = 0, .right = 0, .bottom = 0, .left = 80}},
         720.0F / 1920.0F,
         {1280 - 37.5F, 720 - 37.5F, 37.5F, 37.5F},
         {80, 0, 37.5F, 37.5F}},
    };
    canvas->screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
    engine::GameObject& area = Ui::createPanel(root(), "SafeArea").gameObject();
    area.addComponent<engine::SafeArea>();
    RectTransform& topRight =
        Ui::createPanel(area.transform(), "TopRight", Ui::at({1, 1}, {-50, -50}, {100, 100}));
    RectTransform& bottomLeft =
        Ui::createPanel(area.transform(), "BottomLeft", Ui::at({0, 0}, {50, 50}, {100, 100}));
    for (const Phone& phone : phones) {
        SCOPED_TRACE(std::to_string(phone.screen.width) + "x" + std::to_string(phone.screen.height));
        scene().screen() = phone.screen;
        harness.frame();
        EXPECT_NEAR(canvas->scaleFactor(), phone.scale, 1e-4);
        ui_test::expectRect(topRight.screenRect(), phone.topRight, 1e-2F);
        ui_test::expectRect(bottomLeft.screenRect(), phone.bottomLeft, 1e-2F);
    }
}

TEST(ScreenDp, TheShorterSideIsAPhoneOf411DpUnlessTheDisplaySaysOtherwise) {
    EXPECT_FLOAT_EQ((Screen{1170, 2532}.pixelsPerDp()), 1170.0F / 411.0F);
    EXPECT_FLOAT_EQ((Screen{1280, 720}.pixelsPerDp()), 720.0F / 411.0F);
    EXPECT_FLOAT_EQ((Screen{1080, 1920, {}, 2.625F}.pixelsPerDp()), 2.625F);
}

} // namespace
