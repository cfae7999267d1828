/*
 * Drives two buttons with a simulated pointer and counts their clicks, to fix when a press becomes
 * a click, a selection or a tint. The fixture lays out A and B side by side on a 1080x1920 canvas,
 * and its listeners raise clicksA and clicksB. Tests press, move and release through the harness,
 * then read the counters, the selected object or the target graphic. A property changed between
 * press and release checks that the state is read again at release.
 */
#include "engine/ui/Button.h"

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::Color;
using engine::Selectable;
using engine::Ui;
using engine::Vector2;

// The buttons are 200x120 and sit 240 either side of the centre (540, 960), so A spans x 200 to
// 400 and B 680 to 880. The third point lies far below both.
constexpr Vector2 left{300, 960};
constexpr Vector2 right{780, 960};
constexpr Vector2 nowhere{540, 100};

class ButtonPress : public ui_test::UiFixture {
protected:
    // Both references are bound through root(), which works because the base fixture has already
    // made the canvas. The closing frame lays the buttons out before a test sends its first tap.
    ButtonPress() : a(makeButton("A", -240)), b(makeButton("B", 240)) {
        a.onClick.addListener([this] { ++clicksA; });
        b.onClick.addListener([this] { ++clicksB; });
        harness.frame();
    }

    Button& makeButton(const char* name, float x) {
        return Ui::createButton(root(), name, Ui::at({0.5F, 0.5F}, {x, 0}, {200, 120}), Color::white(),
                                "rounded");
    }

    Button& a;
    Button& b;
    int clicksA = 0;
    int clicksB = 0;
};

TEST_F(ButtonPress, AClickNeedsPressAndReleaseOnTheSameButton) {
    harness.tap(left);
    EXPECT_EQ(clicksA, 1);

    // Neither half is enough alone: first a press on A is released over B, then a press on empty
    // space is released over A.
    harness.press(left);
    harness.moveTo(right);
    harness.release();
    harness.press(nowhere);
    harness.moveTo(left);
    harness.release();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    // Sliding off and back before letting go still counts.
    harness.press(left);
    harness.moveTo(nowhere);
    harness.moveTo(left);
    harness.release();
    EXPECT_EQ(clicksA, 2);
}

TEST_F(ButtonPress, APressOnALabelPressesItsButton) {
    // The label is stretched over the whole button and drawn above it, so the tap meets the text
    // first and has to be passed up to the parent.
    Ui::createText(a.transform(), "Label", Ui::stretch(), "Play", 48);
    harness.frame();
    harness.tap(left);
    EXPECT_EQ(clicksA, 1);
}

TEST_F(ButtonPress, LockedButtonsAndGroupsDoNotClick) {
    // Captureless lambdas convert to plain function pointers, so the table can hold one way of
    // locking per row.
    struct Case {
        const char* name;
        void (*lock)(Button& button);
    };
    const Case cases[] = {
        {"button not interactable", [](Button& button) { button.interactable = false; }},
        {"group not interactable",
         [](Button& button) { button.gameObject().addComponent<CanvasGroup>().interactable = false; }},
        {"group lets the pointer through",
         [](Button& button) { button.gameObject().addComponent<CanvasGroup>().blocksRaycasts = false; }},
        {"button disabled", [](Button& button) { button.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Centred at 540, this button spans x 440 to 640 and fits in the gap between A and B, so
        // neither can take the tap.
        Button& locked = makeButton(c.name, 0);
        int clicks = 0;
        locked.onClick.addListener([&clicks] { ++clicks; });
        c.lock(locked);
        harness.frame();
        harness.tap({540, 960});
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(ui().selectedObject(), nullptr);
        // The listener holds a reference to this round's clicks, so the button must be out of
        // reach before the next round taps the same spot.
        locked.gameObject().setActive(false);
    }
}

TEST_F(ButtonPress, ALockWhileHeldCancelsTheClick) {
    harness.press(left);
    a.interactable = false;
    harness.release();
    EXPECT_EQ(clicksA, 0);
}

TEST_F(ButtonPress, APressSelectsAndAPressOnNothingClearsTheSelection) {
    harness.tap(left);
    EXPECT_EQ(ui().selectedObject(), &a.gameObject());
    harness.tap(right);
    EXPECT_EQ(ui().selectedObject(), &b.gameObject());
    harness.tap(nowhere);
    EXPECT_EQ(ui().selectedObject(), nullptr);

    // A plain image is not an element that can be selected either.
    Ui::createImage(root(), "Backdrop", Ui::at({0.5F, 0}, {0, 100}, {300, 100}), Color::black());
    harness.frame();
    harness.tap(left);
    harness.tap(nowhere);
    EXPECT_TRUE(ui().isPointerOverUI());
    EXPECT_EQ(ui().selectedObject(), nullptr);
}

TEST_F(ButtonPress, TheSelectionEndsWhenItsObjectGoesInactiveOrAway) {
    harness.tap(left);
    // Deactivating drops the selection at once, without a frame, and activating the object again
    // does not bring it back.
    a.gameObject().setActive(false);
    EXPECT_EQ(ui().selectedObject(), nullptr);
    a.gameObject().setActive(true);
    EXPECT_EQ(ui().selectedObject(), nullptr);

    harness.tap(right);
    scene().destroy(b.gameObject());
    harness.frame();
    EXPECT_EQ(ui().selectedObject(), nullptr);

    harness.tap(left);
    ui().setSelected(nullptr);
    EXPECT_EQ(ui().selectedObject(), nullptr);
}

// What a component sees in its update on the frame of a press: the input phase has already run.
class PressProbe : public engine::Component {
public:
    void update() override {
        auto& ui = scene().system<engine::UiSystem>();
        // Both flags are written only on the frame the pointer goes down, so they keep what that
        // frame saw after the tap has ended.
        if (scene().input().pointerWentDown()) {
            overUI = ui.isPointerOverUI();
            selected = ui.selectedObject() != nullptr;
        }
    }
    bool overUI = false;
    bool selected = false;
};

TEST_F(ButtonPress, UpdatesOnThePressFrameSeeTheNewSelection) {
    PressProbe& probe = scene().createObject("Probe").addComponent<PressProbe>();
    harness.frame();
    harness.tap(left);
    EXPECT_TRUE(probe.overUI);
    EXPECT_TRUE(probe.selected);
    harness.tap(nowhere);
    EXPECT_FALSE(probe.overUI);
    EXPECT_FALSE(probe.selected);
}

TEST_F(ButtonPress, AListenerMayHideItsButtonAndClearTheList) {
    int later = 0;
    // This listener empties the list while it is being called. The one added after it must still
    // run, so later reaches 1 although the count ends at 0.
    a.onClick.addListener([this] {
        a.onClick.removeAllListeners();
        a.gameObject().setActive(false);
    });
    a.onClick.addListener([&later] { ++later; });
    harness.tap(left);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(a.onClick.listenerCount(), 0U);
    EXPECT_FALSE(a.gameObject().activeSelf());
}

TEST_F(ButtonPress, TheTargetGraphicShowsTheButtonState) {
    engine::Graphic& graphic = *a.target();
    harness.press(left);
    EXPECT_EQ(graphic.tint(), a.colors.pressedColor);
    // The press already selected the button, so sliding off falls back to the selected colour, not
    // the normal one.
    harness.moveTo(nowhere);
    EXPECT_EQ(graphic.tint(), a.colors.selectedColor);
    harness.release();
    EXPECT_EQ(graphic.tint(), a.colors.selectedColor);
    a.interactable = false;
    harness.frame();
    EXPECT_EQ(graphic.tint(), a.colors.disabledColor);
    EXPECT_EQ(b.target()->tint(), b.colors.normalColor);
}

} // namespace
