/*
 * Checks which graphic the pointer hits and how group settings flow down the tree. Overlapping
 * images are stacked at the screen's centre, so the result of raycast() tells which one counted as
 * topmost. Most changes are queried straight away, without another frame. The last test follows
 * transparency, which multiplies along the same chain of groups.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::CanvasGroup;
using engine::Color;
using engine::Image;
using engine::Ui;
using engine::Vector2;

constexpr Vector2 centre{540, 960};
constexpr Vector2 corner{50, 50};

class UiRaycast : public ui_test::UiFixture {
protected:
    Image& image(engine::Transform& parent, const char* name, Vector2 size = {200, 200}) {
        return Ui::createImage(parent, name, Ui::at({0.5F, 0.5F}, {0, 0}, size), Color::white());
    }

    // Moves the real pointer and asks the system, unlike raycast(), which takes a point and needs
    // no pointer.
    bool overInterfaceAt(Vector2 p) {
        harness.moveTo(p);
        return ui().isPointerOverUI();
    }
};

TEST_F(UiRaycast, PointerIsOverTheInterfaceOnlyOverAnImage) {
    image(root(), "Panel");
    harness.frame();
    EXPECT_TRUE(overInterfaceAt(centre));
    EXPECT_FALSE(overInterfaceAt(corner));
}

TEST_F(UiRaycast, LaterSiblingsAndHigherCanvasesAreOnTop) {
    Image& first = image(root(), "First");
    Image& second = image(root(), "Second");
    engine::Canvas& popups = Ui::createCanvas(scene(), "Popups", 5);
    Image& popup = image(popups.transform(), "Popup", {50, 50});
    harness.frame();
    // 80 to the right of centre is inside the 200-wide images, which reach 100, but outside the
    // popup, which reaches 25.
    EXPECT_EQ(ui().raycast(centre + Vector2{80, 0}), &second);
    EXPECT_EQ(ui().raycast(centre), &popup);

    // A new sort order counts at once: the popup drops below the other canvas without a frame.
    popups.sortOrder = -1;
    EXPECT_EQ(ui().raycast(centre), &second);
    second.gameObject().setActive(false);
    EXPECT_EQ(ui().raycast(centre), &first);
    // The list runs from back to front, the reverse of hit order, and leaves out the inactive
    // image.
    EXPECT_EQ(ui().drawList(), (std::vector<engine::Graphic*>{&popup, &first}));
}

TEST_F(UiRaycast, WhatTheHitTestSkipsAndWhatItDoesNot) {
    // topIsHit tells whether the upper image still takes the hit after the change; otherwise the
    // one below it must. Being invisible does not stop a hit.
    struct Case {
        const char* name;
        void (*change)(Image& top);
        bool topIsHit;
    };
    const Case cases[] = {
        {"fully transparent", [](Image& top) { top.color = Color::clear(); }, true},
        {"in a group faded out", [](Image& top) { top.gameObject().addComponent<CanvasGroup>().alpha = 0; },
         true},
        {"not a raycast target", [](Image& top) { top.raycastTarget = false; }, false},
        {"inactive", [](Image& top) { top.gameObject().setActive(false); }, false},
        {"disabled", [](Image& top) { top.setEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Canvas& layer = Ui::createCanvas(scene(), c.name);
        Image& bottom = image(layer.transform(), "Bottom");
        Image& top = image(layer.transform(), "Top");
        c.change(top);
        harness.frame();
        EXPECT_EQ(ui().raycast(centre), c.topIsHit ? &top : &bottom);
        // Every case stacks its images on the same spot, so the finished canvas has to go before
        // the next one is tested.
        layer.gameObject().setActive(false);
    }
}

TEST_F(UiRaycast, AGroupThatLetsThePointerThroughHidesItsWholeTreeFromHits) {
    Image& below = image(root(), "Below");
    engine::RectTransform& overlay = Ui::createPanel(root(), "Overlay");
    overlay.gameObject().addComponent<CanvasGroup>().blocksRaycasts = false;
    Image& inner = image(overlay.transform(), "Inner");
    harness.frame();
    EXPECT_EQ(ui().raycast(centre), &below);

    // With nothing else below, the point counts as empty, which shows the inner image was skipped
    // and not just outranked.
    below.gameObject().setActive(false);
    EXPECT_EQ(ui().raycast(centre), nullptr);
    EXPECT_FALSE(overInterfaceAt(centre));

    // A group further down cannot undo it, unless it ignores its parents.
    CanvasGroup& own = inner.gameObject().addComponent<CanvasGroup>();
    EXPECT_EQ(ui().raycast(centre), nullptr);
    own.ignoreParentGroups = true;
    EXPECT_EQ(ui().raycast(centre), &inner);
}

TEST_F(UiRaycast, NestedTransparencyMultiplies) {
    engine::RectTransform& outer = Ui::createPanel(root(), "Outer");
    CanvasGroup& outerGroup = outer.gameObject().addComponent<CanvasGroup>();
    outerGroup.alpha = 0.5F;
    engine::RectTransform& middle = Ui::createPanel(outer.transform(), "Middle");
    CanvasGroup& middleGroup = middle.gameObject().addComponent<CanvasGroup>();
    middleGroup.alpha = 0.4F;
    Image& icon = image(middle.transform(), "Icon");
    icon.color = Color(1, 0, 0, 0.5F);
    harness.frame();
    // The image's own 0.5 times 0.4 and 0.5 from the groups is 0.1. The render colour takes this
    // as its alpha and leaves red alone.
    EXPECT_FLOAT_EQ(icon.effectiveAlpha(), 0.1F);
    EXPECT_FLOAT_EQ(icon.renderColor().r, 1.0F);
    EXPECT_FLOAT_EQ(icon.renderColor().a, 0.1F);

    // Ignoring its parents cuts the outer 0.5 out: 0.5 * 0.4 = 0.2. Disabling the middle group
    // removes both its alpha and that cut, so the outer group counts again: 0.5 * 0.5 = 0.25.
    middleGroup.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(icon.effectiveAlpha(), 0.2F);
    middleGroup.setEnabled(false);
    EXPECT_FLOAT_EQ(icon.effectiveAlpha(), 0.25F);
}

} // namespace
