/*
 * Checks how anchors, pivot, offset and size become screen rectangles, and how those follow canvas
 * scale, parent transforms and screen size. The parameterised tests write their expectations once
 * in 1080x1920 pixels and scale them for each screen, while the others set up their own screen
 * where they need one. Panels are created under the canvas root and a frame runs the layout.
 * Several tests then change a transform and query again without a frame, because queries have to
 * reflect the current values.
 */
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Ui;
using engine::Vector2;
using ui_test::expectRect;

// One placement directly under the canvas root and the rectangle it must give, with x and y at the
// bottom-left corner.
struct LayoutCase {
    const char* name;
    Ui::Placement placement;
    Rect expected; // pixels at 1080x1920
};

// The pivot lands at its own fraction of the anchor span plus position, and size is added to the
// span. In the last row the span is 540 wide from x 540, so the pivot is at 540 + 0.25 * 540 - 20
// = 655 and the left edge at 655 - 135 = 520. The height is 1920 - 100 = 1820, centred on 960,
// which puts the bottom at 50.
const LayoutCase layoutCases[] = {
    {"centre", Ui::at({0.5F, 0.5F}, {0, 0}, {200, 100}), {440, 910, 200, 100}},
    {"top-right corner, moved in", Ui::at({1, 1}, {-100, -80}, {90, 90}), {935, 1795, 90, 90}},
    {"bottom-left pivot",
     {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {20, 30}, .size = {100, 50}, .pivot = {0, 0}},
     {20, 30, 100, 50}},
    {"top-right pivot at the corner",
     {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {}, .size = {100, 100}, .pivot = {1, 1}},
     {980, 1820, 100, 100}},
    {"stretched with an inset", Ui::stretch({0, 0}, {1, 1}, 10), {10, 10, 1060, 1900}},
    {"bottom strip",
     {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .position = {0, 0}, .size = {0, 200}, .pivot = {0.5F, 0}},
     {0, 0, 1080, 200}},
    {"right half, pivot off centre",
     {.anchorMin = {0.5F, 0},
      .anchorMax = {1, 1},
      .position = {-20, 0},
      .size = {0, -100},
      .pivot = {0.25F, 0.5F}},
     {520, 50, 540, 1820}},
};

struct ScreenCase {
    int width;
    int height;
    float scale;
};

class RectLayout : public ui_test::UiFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    RectLayout() : UiFixture(GetParam().width, GetParam().height) {}

    // Scaling the corner as well as the size is right only because both test screens keep the
    // reference proportions, so the origin stays put and nothing shifts sideways.
    Rect scaled(Rect r) const {
        const float s = GetParam().scale;
        return {r.x * s, r.y * s, r.width * s, r.height * s};
    }
};

TEST_P(RectLayout, AnchorsPivotAndSizeGiveTheScreenRect) {
    std::vector<RectTransform*> rects;
    for (const LayoutCase& c : layoutCases) {
        rects.push_back(&Ui::createPanel(root(), c.name, c.placement));
    }
    harness.frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), GetParam().scale);
    // The panels were added in table order, so index i names the same case in both lists.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        SCOPED_TRACE(layoutCases[i].name);
        expectRect(rects[i]->screenRect(), scaled(layoutCases[i].expected));
    }
}

TEST_P(RectLayout, ChildrenFollowTheirParentsRectAndScale) {
    RectTransform& parent = Ui::createPanel(root(), "Parent", Ui::at({0.5F, 0.5F}, {100, 0}, {400, 400}));
    RectTransform& child = Ui::createPanel(parent.transform(), "Child", Ui::at({0, 0}, {50, 50}, {100, 100}));
    RectTransform& filling = Ui::createPanel(parent.transform(), "Filling", Ui::stretch({0, 0}, {1, 1}, 50));
    harness.frame();
    // The parent's centre is at 540 + 100 = 640, which puts its bottom-left corner at (440, 760).
    // The child's centre is 50 units in from that corner on both axes, so the two corners
    // coincide.
    expectRect(parent.screenRect(), scaled({440, 760, 400, 400}));
    expectRect(child.screenRect(), scaled({440, 760, 100, 100}));
    expectRect(filling.screenRect(), scaled({490, 810, 300, 300}));

    // Scaling the parent's Transform (as a tween does) scales the child about the parent's pivot.
    parent.transform().setLocalScale({2, 2, 1});
    // The pivot is at (640, 960), so the left edge moves to 640 - 2 * 200 = 240 and the bottom to
    // 960 - 2 * 200 = 560. No frame runs in between.
    expectRect(child.screenRect(), scaled({240, 560, 200, 200}));
}

TEST_P(RectLayout, WorldPositionsOfInterfaceObjectsAreScreenPixels) {
    RectTransform& icon = Ui::createPanel(root(), "Icon", Ui::at({1, 1}, {-100, -80}, {90, 90}));
    harness.frame();
    // The position is that of the pivot, here the icon's centre: 1080 - 100 = 980 and 1920 - 80 =
    // 1840, not the corner of its rectangle.
    const engine::Vector3 world = icon.transform().position();
    EXPECT_NEAR(world.x, 980 * GetParam().scale, 1e-3);
    EXPECT_NEAR(world.y, 1840 * GetParam().scale, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, RectLayout,
                         ::testing::Values(ScreenCase{1080, 1920, 1.0F}, ScreenCase{540, 960, 0.5F}));

using RectPlacement = ui_test::UiFixture;

TEST_F(RectPlacement, AnOddAspectRatioKeepsAnchoredElementsAtTheirEdges) {
    scene().screen() = {1080, 2340};
    RectTransform& top = Ui::createPanel(root(), "Top", Ui::at({0.5F, 1}, {0, -50}, {100, 100}));
    RectTransform& bottom = Ui::createPanel(root(), "Bottom", Ui::at({0.5F, 0}, {0, 50}, {100, 100}));
    harness.frame();
    // The width ratio is 1 and the height ratio 2340 / 1920 = 1.21875; the scale is their
    // geometric mean, about 1.104. A 100-unit square therefore measures about 110.4 pixels and
    // still touches its screen edge.
    const float s = std::sqrt(2340.0F / 1920.0F);
    EXPECT_NEAR(canvas->scaleFactor(), s, 1e-5);
    expectRect(canvas->pixelRect(), {0, 0, 1080, 2340});
    expectRect(top.screenRect(), {540 - 50 * s, 2340 - 100 * s, 100 * s, 100 * s});
    expectRect(bottom.screenRect(), {540 - 50 * s, 0, 100 * s, 100 * s});
}

TEST_F(RectPlacement, AScreenResizeKeepsAnchoredPositions) {
    RectTransform& icon = Ui::createPanel(root(), "Icon", Ui::at({1, 1}, {-100, -80}, {90, 90}));
    harness.frame();
    scene().screen() = {540, 960};
    harness.frame();
    EXPECT_EQ(icon.anchoredPosition, Vector2(-100, -80));
    // At half scale the centre is 50 pixels from the right and 40 from the top, at (490, 920), and
    // half of 45 is taken off each.
    expectRect(icon.screenRect(), {467.5F, 897.5F, 45, 45});
}

TEST_F(RectPlacement, AnchoredPositionAndTransformMirrorEachOther) {
    RectTransform& coin = Ui::createPanel(root(), "Coin", Ui::at({0, 1}, {200, -100}, {80, 80}));
    harness.frame();
    // Canvas space has its origin at the centre: the top-left anchor is at (-540, 960).
    EXPECT_EQ(coin.transform().localPosition(), engine::Vector3(-340, 860, 0));

    // Now the transform is the side that changed, so the layout carries it back: 0 + 540 = 540 and
    // 25 - 960 = -935.
    coin.transform().setLocalPosition({0, 25, 0});
    harness.frame();
    EXPECT_EQ(coin.anchoredPosition, Vector2(540, -935));

    coin.anchoredPosition.y = 0;
    EXPECT_EQ(coin.screenPosition(), Vector2(540, 1920)); // queries see it before the next layout
    harness.frame();
    EXPECT_EQ(coin.transform().localPosition(), engine::Vector3(0, 960, 0));
}

TEST_F(RectPlacement, ReparentingKeepsTheScreenPlacement) {
    RectTransform& panel = Ui::createPanel(root(), "Panel", Ui::at({0, 0}, {300, 300}, {200, 200}));
    RectTransform& text = Ui::createPanel(root(), "Text", Ui::at({0.5F, 0.5F}, {0, 0}, {50, 50}));
    harness.frame();
    // Passing true keeps the place on screen, so the offset is rewritten against the panel's
    // centre at (300, 300): 540 - 300 = 240 and 960 - 300 = 660.
    text.transform().setParent(&panel.transform(), true);
    harness.frame();
    expectRect(text.screenRect(), {515, 935, 50, 50});
    EXPECT_EQ(text.anchoredPosition, Vector2(240, 660));
}

TEST_F(RectPlacement, TextSizeOnTheScreenFollowsCanvasAndTreeScale) {
    scene().screen() = {540, 960};
    RectTransform& popup = Ui::createPanel(root(), "Popup");
    engine::Text& label = Ui::createText(popup.transform(), "Label", Ui::stretch(), "Next spin", 40);
    popup.transform().setLocalScale({0.5F, 0.5F, 1});
    harness.frame();
    // 40 units times 0.5 for the canvas and 0.5 for the popup gives 10 pixels.
    EXPECT_FLOAT_EQ(label.pixelFontSize(), 10);
}

TEST_F(RectPlacement, ScreenAndCanvasPointsConvertBothWays) {
    scene().screen() = {540, 960};
    harness.frame();
    // The canvas origin is the screen's centre and the scale is 0.5, so the top-right pixel (540,
    // 960) is (540 - 270) / 0.5 = 540 and (960 - 480) / 0.5 = 960 units away.
    EXPECT_EQ(canvas->screenToCanvas({270, 480}), Vector2(0, 0));
    EXPECT_EQ(canvas->screenToCanvas({540, 960}), Vector2(540, 960));
    EXPECT_EQ(canvas->canvasToScreen({-540, -960}), Vector2(0, 0));
    const Vector2 p{123, 456};
    EXPECT_EQ(canvas->canvasToScreen(canvas->screenToCanvas(p)), p);
}

TEST_F(RectPlacement, SetScreenPositionPlacesThePivotUnderATransformedParent) {
    RectTransform& parent = Ui::createPanel(root(), "Parent", Ui::at({0.25F, 0.25F}, {10, 20}, {300, 300}));
    RectTransform& marker = Ui::createPanel(parent.transform(), "Marker", Ui::at({1, 1}, {0, 0}, {40, 40}));
    parent.transform().setLocalScale({0.5F, 0.5F, 1});
    parent.transform().setLocalEulerAngles({0, 0, 30});
    harness.frame();
    // The target has to be taken back through the parent's turn and half scale. The check after
    // the next frame shows that layout keeps the result and does not restore the old offset.
    marker.setScreenPosition({700, 1500});
    const Vector2 placed = marker.screenPosition();
    EXPECT_NEAR(placed.x, 700, 1e-2);
    EXPECT_NEAR(placed.y, 1500, 1e-2);
    harness.frame();
    EXPECT_NEAR(marker.screenPosition().x, 700, 1e-2);
}

TEST_F(RectPlacement, HitsFollowTurnedAndScaledRectangles) {
    RectTransform& square = Ui::createPanel(root(), "Square", Ui::at({0.5F, 0.5F}, {0, 0}, {100, 100}));
    harness.frame();
    EXPECT_TRUE(square.containsScreenPoint({540 + 45, 960 + 45}));
    square.transform().setLocalEulerAngles({0, 0, 45});
    // The point is 45 * 1.414 = 63.6 from the centre, along a line that now meets an edge at 50.
    // Straight to the right a corner reaches 70.7, so 65 is inside.
    EXPECT_FALSE(square.containsScreenPoint({540 + 45, 960 + 45}));
    EXPECT_TRUE(square.containsScreenPoint({540 + 65, 960}));
    // A rectangle with no area has no hits, not even at its own centre.
    square.transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(square.containsScreenPoint({540, 960}));
}

} // namespace
