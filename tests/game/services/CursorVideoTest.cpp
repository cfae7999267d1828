/*
 * Builds a cursor image, a highlight and a canvas by hand, without the game's own scene, and
 * drives one press, move and release through the harness. While the pointer is pressed both
 * objects are shown at its position; on release both are hidden and the default sprite returns.
 */
#include "game/services/CursorVideo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fx/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(CursorVideo, ShowsThePressedCursorAndHighlightAtThePointerUntilRelease) {
    testing_support::GameHarness harness({.buildGame = false});
    engine::Scene& scene = harness.scene();
    engine::Canvas& canvas = engine::Ui::createCanvas(scene, "CursorCanvas", 10);
    engine::Image& cursor = engine::Ui::createImage(canvas.transform(), "Cursor",
                                                    engine::Ui::at({0.5F, 0.5F}, {}, {60.0F, 60.0F}),
                                                    engine::Color::white(), "circle");
    // Created as a root object, so finding the canvas as its parent later shows that the component
    // moved it there.
    engine::GameObject& highlight = scene.createObject("Highlight");
    auto& component = scene.createObject("CursorVideo").addComponent<game::CursorVideo>();
    component.cursorImage = cursor;
    component.defaultCursorSprite = "circle";
    component.pressedCursorSprite = "heart";
    component.highlightTransform = highlight;
    component.canvas = canvas;
    // The component is woken only after its fields are filled in, so its start-up code finds the
    // references set.
    scene.awakePending();
    harness.frame();
    EXPECT_EQ(highlight.transform().parent(), &canvas.transform());
    EXPECT_FALSE(cursor.gameObject().activeSelf());

    harness.press({120.0F, 300.0F});
    EXPECT_TRUE(cursor.gameObject().activeSelf());
    EXPECT_TRUE(highlight.activeSelf());
    // The two sprites differ on purpose, which makes the swap on press and the return on release
    // visible.
    EXPECT_EQ(cursor.sprite, "heart");
    EXPECT_FLOAT_EQ(highlight.transform().position().x, 120.0F);
    EXPECT_FLOAT_EQ(highlight.transform().position().y, 300.0F);
    // The tween is looked up by the component's tag; only its presence is checked, not the sizes
    // it passes through.
    EXPECT_TRUE(engine::Tween::isTweening(game::CursorVideo::highlightTweenTag));
    harness.moveTo({200.0F, 310.0F});
    EXPECT_FLOAT_EQ(cursor.transform().position().x, 200.0F);

    harness.release();
    EXPECT_FALSE(cursor.gameObject().activeSelf());
    EXPECT_FALSE(highlight.activeSelf());
    EXPECT_EQ(cursor.sprite, "circle");
}

} // namespace
