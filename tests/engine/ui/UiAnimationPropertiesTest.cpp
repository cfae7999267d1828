/*
 * Checks that animation clips and direct property access reach interface objects through the names
 * "alpha" and "color". One test plays a clip through an Animator and reads the group and image it
 * drives; the other calls the looked-up accessors itself, on an image without a group and on an
 * object with neither.
 */
#include "engine/anim/AnimationProperties.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

#include <memory>

namespace {

using engine::AnimationProperties;
using engine::Color;
using engine::Ui;

using UiAnimationProperties = ui_test::UiFixture;

TEST_F(UiAnimationProperties, ClipsFadeGroupsAndTintGraphics) {
    engine::RectTransform& popup = Ui::createPanel(root(), "Popup");
    engine::CanvasGroup& group = popup.gameObject().addComponent<engine::CanvasGroup>();
    engine::Image& coin = Ui::createImage(popup.transform(), "Coin", Ui::at({0.5F, 0.5F}, {}, {80, 80}),
                                          Color::white(), "coin");
    engine::AnimationClip fade("fade", 1.0F);
    // Both tracks run from 1 to 0 over one second, the second through the green and blue of the
    // child called Coin, so half a second in both should read about 0.5.
    fade.addFloat("", "alpha", {{0.0F, 1.0F}, {1.0F, 0.0F}})
        .addColor("Coin", "color", {{0.0F, Color::white()}, {1.0F, Color(1, 0, 0, 1)}});
    auto controller = std::make_shared<engine::AnimatorController>("popup");
    controller->addState("Fade", fade);
    popup.gameObject().addComponent<engine::Animator>(controller);

    harness.seconds(0.5);
    EXPECT_NEAR(group.alpha, 0.5F, 0.05F);
    EXPECT_NEAR(coin.color.g, 0.5F, 0.05F);
    // The colour track keeps the image's own alpha at 1, so only the group's fade is left in the
    // product.
    EXPECT_NEAR(coin.effectiveAlpha(), group.alpha, 1e-6F);
}

TEST_F(UiAnimationProperties, AlphaFallsBackToTheGraphicAndLeavesBareObjectsAlone) {
    harness.frame();
    const auto* alpha = AnimationProperties::findFloat("alpha");
    const auto* color = AnimationProperties::findColor("color");
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(color, nullptr);

    engine::Image& coin =
        Ui::createImage(root(), "Coin", Ui::at({0.5F, 0.5F}, {}, {80, 80}), Color::white(), "coin");
    alpha->set(coin.gameObject(), 0.25F);
    EXPECT_FLOAT_EQ(coin.color.a, 0.25F);
    EXPECT_FLOAT_EQ(alpha->get(coin.gameObject()), 0.25F);

    engine::GameObject& bare = scene().createObject("Bare", &root());
    // With nothing to write to, the setters do nothing and the getters answer with 1 and white.
    alpha->set(bare, 0.0F);
    color->set(bare, Color::black());
    EXPECT_EQ(alpha->get(bare), 1.0F);
    EXPECT_EQ(color->get(bare), Color::white());
}

} // namespace
