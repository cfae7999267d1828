/*
 * Tests the colour shading, buttons and panels of the services' interface by tapping them and
 * letting simulated time pass. The button and offer tests build their widgets by hand on a bare
 * harness, wake them with awakePending and then drive them. The consent tests take the panel from
 * a complete services scene, because its toggle and handlers also change the state of the ads
 * gateway and the service. Timing matters throughout: a press animates, a delayed action fires
 * later, and the offer runs a countdown.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/services/QuilloAds.h"
#include "game/services/ui/ColorShade.h"
#include "game/services/ui/ConsentButton.h"
#include "game/services/ui/CustomActionButton.h"
#include "game/services/ui/GDPRPanel.h"
#include "game/services/ui/RewardedOfferPanel.h"
#include "game/services/ui/UIPanel.h"
#include "tests/game/services/ServicesScene.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Ui;
using testing_support::GameHarness;

// Compares channel by channel with a small tolerance, since shading is float arithmetic and need
// not land exactly on 0.4 or 0.3.
void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5F);
    EXPECT_NEAR(actual.g, expected.g, 1e-5F);
    EXPECT_NEAR(actual.b, expected.b, 1e-5F);
    EXPECT_NEAR(actual.a, expected.a, 1e-5F);
}

TEST(ColorShadeTest, DarkeningLowersTheValueAndKeepsHueAndSaturation) {
    struct Case {
        Color in;
        Color out;
    };
    // The largest channel drops by 0.2 and the others shrink in proportion: 1.0 becomes 0.8, so
    // 0.5 becomes 0.4. A largest channel of 0.2 or less ends at black, and an alpha of 0.3 comes
    // back as 1.
    const std::vector<Case> cases{
        {{1.0F, 0.5F, 0.0F}, {0.8F, 0.4F, 0.0F}},
        {{0.5F, 0.5F, 0.5F, 0.3F}, {0.3F, 0.3F, 0.3F, 1.0F}},
        {{0.1F, 0.2F, 0.15F}, {0.0F, 0.0F, 0.0F, 1.0F}},
        {{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F, 1.0F}},
    };
    for (const Case& c : cases) {
        expectColor(game::darkened(c.in), c.out);
    }
}

// One kit button on a canvas of its own.
class KitButtonTest : public ::testing::Test {
protected:
    KitButtonTest() {
        engine::Canvas& canvas = Ui::createCanvas(harness.scene(), "Canvas");
        engine::Button& b =
            Ui::createButton(canvas.transform(), "Kit", Ui::at({0.5F, 0.5F}, {}, {300, 120}), Color::white());
        button = &b.gameObject().addComponent<game::CustomActionButton>();
        button->action.addListener([this] { ++presses; });
        // The button is woken and given a frame before the first tap, so each test starts with it
        // at rest.
        harness.scene().awakePending();
        harness.frame();
    }
    void tap() { harness.tap(testing_support::ServicesScene::centreOf(*button)); }
    float scale() const { return button->transform().localScale().x; }

    GameHarness harness{{.buildGame = false}};
    game::CustomActionButton* button = nullptr;
    int presses = 0;
};

// The second tap comes while the scale is still above 1 and is dropped, not queued: the count
// stays at 1 even after the animation ends. After 0.3 seconds the scale must be exactly 1 again,
// and taps count once more.
TEST_F(KitButtonTest, ASecondTapDuringThePressAnimationIsIgnored) {
    tap();
    harness.frame();
    EXPECT_GT(scale(), 1.0F);
    tap();
    EXPECT_EQ(presses, 1);
    harness.seconds(0.3);
    EXPECT_EQ(scale(), 1.0F);
    tap();
    EXPECT_EQ(presses, 2);
}

TEST_F(KitButtonTest, ADelayedButtonActsAMomentAfterThePress) {
    button->delayed = true;
    tap();
    EXPECT_EQ(presses, 0);
    harness.seconds(0.2);
    EXPECT_EQ(presses, 1);
}

// Switching the object off must undo a half-finished press, or the button would come back enlarged
// or unable to react. It also removes the click listener, which is added again on activation; one
// left behind would make the count 2 and run the action twice per tap.
TEST_F(KitButtonTest, HidingItMidAnimationLeavesItAtRestAndDropsItsListeners) {
    tap();
    button->gameObject().setActive(false);
    EXPECT_EQ(scale(), 1.0F);
    EXPECT_TRUE(button->button->interactable);
    EXPECT_EQ(button->button->onClick.listenerCount(), 0U);
    button->gameObject().setActive(true);
    EXPECT_EQ(button->button->onClick.listenerCount(), 1U);
    harness.frame();
    tap();
    // One press from before the button was hidden and one from after.
    EXPECT_EQ(presses, 2);
}

TEST(UIPanelTest, OpenAndCloseGoThroughTheCanvasGroup) {
    GameHarness harness({.buildGame = false});
    engine::Canvas& canvas = Ui::createCanvas(harness.scene(), "Panel");
    engine::CanvasGroup& group = canvas.gameObject().addComponent<engine::CanvasGroup>();
    game::UIPanel& panel = canvas.gameObject().addComponent<game::UIPanel>();
    // The panel is switched off before its components are woken, so Open has to work on an object
    // that starts inactive.
    canvas.gameObject().setActive(false);
    harness.scene().awakePending();
    panel.Open();
    EXPECT_TRUE(canvas.gameObject().activeSelf());
    EXPECT_EQ(group.alpha, 1.0F);
    panel.Close();
    EXPECT_FALSE(canvas.gameObject().activeSelf());
    EXPECT_EQ(group.alpha, 0.0F);
}

class GDPRPanelTest : public ::testing::Test {
protected:
    GDPRPanelTest() {
        panel = game.ads->gdprMenu->getComponent<game::GDPRPanel>();
        panel->Open();
        game.harness.frame();
    }
    engine::Button& ok() const { return *panel->okButton->button; }
    // The wait matches the kit button test above, where a tap during the press animation is
    // ignored. Tests toggle twice in a row and need both taps to count.
    void toggle() {
        game.harness.tap(testing_support::ServicesScene::centreOf(*panel->consentButton));
        game.harness.seconds(0.3);
    }

    // The settings are made by a lambda run on the spot, so the consent state is already in place
    // when the scene is built, before the fixture's constructor body opens the panel.
    testing_support::ServicesScene game{[] {
        game::GameSettings s = testing_support::ServicesScene::quickSettings();
        s.adConsentState = "applies";
        return s;
    }()};
    game::GDPRPanel* panel = nullptr;
};

TEST_F(GDPRPanelTest, TheOkButtonFollowsTheToggle) {
    EXPECT_TRUE(panel->GetWaitGDPR());
    EXPECT_FALSE(panel->closeButton->gameObject().activeSelf());
    EXPECT_FALSE(ok().interactable);
    toggle();
    EXPECT_TRUE(ok().interactable);
    expectColor(panel->okButton->gameObject().getComponent<engine::Image>()->color, panel->onColor);
    // The shadow has no colour of its own to configure: it follows the button's current colour,
    // darkened.
    expectColor(panel->okButtonShadow->color, game::darkened(panel->onColor));
    toggle();
    EXPECT_FALSE(ok().interactable);
    expectColor(panel->okButton->gameObject().getComponent<engine::Image>()->color, panel->offColor);
    EXPECT_FALSE(game.ads->consentState);
}

TEST_F(GDPRPanelTest, ConsentIsGivenOnlyWithTheToggleOn) {
    // Calling the handler directly gets past the disabled button, so the handler itself has to
    // refuse while the toggle is off.
    panel->OnConsentButtonPressed();
    EXPECT_TRUE(panel->GetWaitGDPR());
    EXPECT_FALSE(game.service().hasUserConsent());
    toggle();
    panel->OnConsentButtonPressed();
    EXPECT_FALSE(panel->GetWaitGDPR());
    EXPECT_TRUE(game.service().hasUserConsent());
}

TEST_F(GDPRPanelTest, TheToggleShowsItsStateAndTellsTheGateway) {
    game::ConsentButton& consent = *panel->consentButton;
    toggle();
    EXPECT_TRUE(consent.GetState());
    EXPECT_TRUE(game.ads->consentState);
    EXPECT_TRUE(consent.on->activeSelf());
    EXPECT_FALSE(consent.off->activeSelf());
    // The two colours are named crosswise to the state: with the toggle on the background takes
    // offColor, and with it off onColor.
    expectColor(consent.background->color, consent.offColor);
    expectColor(consent.shadow->color, game::darkened(consent.offColor));
    toggle();
    EXPECT_FALSE(consent.GetState());
    EXPECT_FALSE(consent.on->activeSelf());
    expectColor(consent.background->color, consent.onColor);
    expectColor(consent.off->getComponent<engine::Image>()->color, consent.onColor);
}

TEST_F(GDPRPanelTest, TheCloseButtonClosesThePanelWithoutConsent) {
    // Called directly because the close button is hidden in this state. Closing ends the wait, but
    // grants no consent and leaves canStart false.
    panel->OnCloseButtonPressed();
    EXPECT_FALSE(panel->GetWaitGDPR());
    EXPECT_FALSE(game.ads->gdprMenu->activeSelf());
    EXPECT_FALSE(game.ads->canStart);
}

class RewardedOfferPanelTest : public ::testing::Test {
protected:
    RewardedOfferPanelTest() {
        engine::Canvas& canvas = Ui::createCanvas(harness.scene(), "Offer");
        canvas.gameObject().addComponent<engine::CanvasGroup>();
        panel = &canvas.gameObject().addComponent<game::RewardedOfferPanel>();
        // The panel gets its fill image and refuse button by hand, before it is woken.
        panel->filler = Ui::createImage(canvas.transform(), "Fill", Ui::stretch(), Color::white());
        panel->refuseButton = Ui::createButton(canvas.transform(), "Refuse",
                                               Ui::at({0.5F, 0.2F}, {}, {200, 80}), Color::white())
                                  .gameObject();
        harness.scene().awakePending();
    }

    GameHarness harness{{.buildGame = false}};
    game::RewardedOfferPanel* panel = nullptr;
    int completed = 0;
};

// The checks fall at 1.4, 1.6 and 5.1 seconds: refuse is still hidden at the first, visible at the
// second, and the countdown is over by the third. The callback must have run exactly once by then.
TEST_F(RewardedOfferPanelTest, TheCountdownShowsRefuseLateAndClosesThePanelAtTheEnd) {
    panel->StartCoundown([this] { ++completed; });
    EXPECT_FALSE(panel->refuseButton->activeSelf());
    EXPECT_EQ(panel->filler->fillAmount(), 1.0F);
    harness.seconds(1.4);
    EXPECT_FALSE(panel->refuseButton->activeSelf());
    harness.seconds(0.2);
    EXPECT_TRUE(panel->refuseButton->activeSelf());
    harness.seconds(3.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->filler->fillAmount(), 0.0F);
}

TEST_F(RewardedOfferPanelTest, AcceptingStopsTheCountdownWithoutCompletingIt) {
    int accepted = 0;
    panel->StartCoundown([this] { ++completed; });
    harness.seconds(2.0);
    panel->Accept([&] { ++accepted; });
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(panel->refuseButton->activeSelf());
    // The panel is switched on again so that a countdown still alive could go on. With 2 seconds
    // before and 4 after, its end would have passed, so a count of 0 shows it was stopped and not
    // merely paused.
    panel->gameObject().setActive(true);
    harness.seconds(4.0);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(panel->counting());
}

} // namespace
