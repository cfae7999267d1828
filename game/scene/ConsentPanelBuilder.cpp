/*
 * Builds a hidden menu, a dark backdrop with a centred card on it, and connects its controls to
 * GDPRPanel and QuilloAds. The panel component is created before the card, because the toggle, the
 * confirm button and the close button are stored in it as they are made. A press on confirm
 * reaches the panel first and QuilloAds::closeGDPR second, while the privacy link goes straight to
 * QuilloAds. Colours and sizes are the constants at the top, and the toggle and the confirm button
 * share one helper that draws a button with its shadow.
 */
#include "game/scene/ConsentPanelBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/kit/ScreenKit.h"
#include "game/services/QuilloAds.h"
#include "game/services/ui/ColorShade.h"
#include "game/services/ui/ConsentButton.h"
#include "game/services/ui/CustomActionButton.h"
#include "game/services/ui/GDPRPanel.h"

namespace game {

namespace {

using engine::Color;
using engine::Ui;
using engine::Vector2;

// Looks.
constexpr Color backdropColor = Color(0.0F, 0.0F, 0.0F, 0.7F);
constexpr Color cardColor = Color(1.0F, 1.0F, 1.0F);
constexpr Color inkColor = Color(0.15F, 0.15F, 0.2F);
constexpr Color linkColor = Color(0.12F, 0.4F, 0.85F);
constexpr Color agreeColor = Color(0.24F, 0.7F, 0.44F);
constexpr Color idleColor = Color(0.72F, 0.72F, 0.76F);
constexpr Color knobColor = Color(1.0F, 1.0F, 1.0F);
constexpr Vector2 cardSize{900.0F, 1100.0F};
constexpr Vector2 toggleSize{220.0F, 110.0F};
constexpr Vector2 confirmSize{520.0F, 150.0F};
constexpr Vector2 shadowOffset{0.0F, -12.0F};
constexpr float knobSize = 90.0F;

const char* const titleText = "Your privacy";
const char* const bodyText = "We and our partners use data from this device to show you ads that suit you. "
                             "Turn the switch on to agree, then confirm to play.";

// A button with an opaque shadow drawn just below it; both start in `color`.
engine::Button& buttonWithShadow(engine::Transform& parent, const char* name, Vector2 position, Vector2 size,
                                 Color color, engine::Image*& shadow) {
    // The shadow has the button's size and sits 12 units lower: the toggle at y = -60 has its
    // shadow at y = -72. The caller gets it back through the reference parameter, because the
    // toggle and the panel each keep a pointer to the shadow of their button.
    shadow =
        &Ui::createImage(parent, std::string(name) + "Shadow",
                         Ui::at({0.5F, 0.5F}, position + shadowOffset, size), darkened(color), "rounded");
    // The strip that shows under the button is decoration and must not catch touches.
    shadow->raycastTarget = false;
    return Ui::createButton(parent, name, Ui::at({0.5F, 0.5F}, position, size), color, "rounded");
}

// A white knob at one end of the toggle.
void addKnob(engine::Transform& parent, const char* name, float side) {
    // side is 1 for the right end and -1 for the left. Half of the free width, (220 - 90) / 2, is
    // 65, so the knob's outer edge lands at 65 + 45 = 110, exactly on the toggle's edge.
    const Vector2 at{side * (toggleSize.x - knobSize) * 0.5F, 0.0F};
    Ui::createImage(parent, name, Ui::at({0.5F, 0.5F}, at, {knobSize, knobSize}), knobColor, "circle")
        .raycastTarget = false;
}

// The on and off pictures both stretch over the same button, each with its knob at the opposite
// end, and ConsentButton receives the two objects to tell the states apart. The pictures and knobs
// take no touches, so a tap anywhere on the toggle belongs to the button beneath them.
ConsentButton& buildToggle(engine::Transform& card) {
    Ui::createText(card, "ConsentAgreeLabel", Ui::at({0.5F, 0.5F}, {-150.0F, -60.0F}, {400.0F, 110.0F}),
                   "I agree", 52.0F, inkColor, engine::Text::Alignment::MiddleLeft);
    engine::Image* shadow = nullptr;
    engine::Button& toggle =
        buttonWithShadow(card, "ConsentToggle", {220.0F, -60.0F}, toggleSize, idleColor, shadow);
    engine::Image& onPicture =
        Ui::createImage(toggle.transform(), "ConsentOn", Ui::stretch(), agreeColor, "rounded");
    onPicture.raycastTarget = false;
    addKnob(onPicture.transform(), "ConsentOnKnob", 1.0F);
    engine::Image& offPicture =
        Ui::createImage(toggle.transform(), "ConsentOff", Ui::stretch(), idleColor, "rounded");
    offPicture.raycastTarget = false;
    addKnob(offPicture.transform(), "ConsentOffKnob", -1.0F);

    ConsentButton& consent = toggle.gameObject().addComponent<ConsentButton>();
    consent.on = onPicture.gameObject();
    consent.off = offPicture.gameObject();
    consent.background = toggle.gameObject().getComponent<engine::Image>();
    consent.shadow = shadow;
    // The toggle shows offColor while it is set.
    consent.offColor = agreeColor;
    consent.onColor = idleColor;
    // This comes last, after the pictures, the background, the shadow and the colours are filled
    // in, and starts the toggle without consent.
    consent.Set(false);
    return consent;
}

CustomActionButton& buildPrivacyLink(engine::Transform& card) {
    // The button itself is drawn in a clear colour, so the player sees only the label, while the
    // area that can be tapped is the full 560 x 90.
    engine::Button& link = Ui::createButton(
        card, "PrivacyPolicyLink", Ui::at({0.5F, 0.5F}, {0.0F, -220.0F}, {560.0F, 90.0F}), Color::clear());
    Ui::createText(link.transform(), "PrivacyPolicyLabel", Ui::stretch(), "Privacy policy", 44.0F, linkColor);
    CustomActionButton& button = link.gameObject().addComponent<CustomActionButton>();
    button.action.addListener([] { QuilloAds::Instance().privacyPolicy(); });
    return button;
}

CustomActionButton& buildConfirm(engine::Transform& card, GDPRPanel& panel) {
    engine::Image* shadow = nullptr;
    engine::Button& confirm =
        buttonWithShadow(card, "ConsentConfirm", {0.0F, -410.0F}, confirmSize, idleColor, shadow);
    confirm.interactable = false; // until the toggle is on
    Ui::createText(confirm.transform(), "ConsentConfirmLabel", Ui::stretch(), "Confirm", 60.0F);
    CustomActionButton& button = confirm.gameObject().addComponent<CustomActionButton>();
    // The listener keeps a Ref and tests it before use, so a press after the panel has gone skips
    // the panel. closeGDPR is called either way, and after the panel has handled the press.
    engine::Ref<GDPRPanel> owner(panel);
    button.action.addListener([owner] {
        if (owner) {
            owner->OnConsentButtonPressed();
        }
        QuilloAds::Instance().closeGDPR();
    });
    // The panel needs both the button and its shadow, because the button starts disabled and in
    // the idle colour here.
    panel.okButton = button;
    panel.okButtonShadow = shadow;
    return button;
}

// Hidden for good: the game can start behind the menu only once consent is given.
void buildCloseButton(engine::Transform& card, GDPRPanel& panel) {
    engine::Button& close = Ui::createButton(
        card, "ConsentClose", Ui::at({1.0F, 1.0F}, {-70.0F, -70.0F}, {90.0F, 90.0F}), idleColor, "circle");
    Ui::createText(close.transform(), "ConsentCloseLabel", Ui::stretch(), "x", 52.0F, inkColor);
    CustomActionButton& button = close.gameObject().addComponent<CustomActionButton>();
    engine::Ref<GDPRPanel> owner(panel);
    button.action.addListener([owner] {
        if (owner) {
            owner->OnCloseButtonPressed();
        }
    });
    close.gameObject().setActive(false);
    panel.closeButton = button;
}

} // namespace

engine::GameObject& ConsentPanelBuilder::build(engine::Scene& scene) {
    engine::Canvas& canvas = ScreenKit::phoneCanvas(scene, "ConsentMenu", sortOrder);
    engine::GameObject& root = canvas.gameObject();
    root.addComponent<engine::CanvasGroup>();
    GDPRPanel& panel = root.addComponent<GDPRPanel>();
    // These two run the other way round from the toggle's pair: here onColor is the agree colour,
    // which the toggle holds in offColor. The pairs cannot be copied from one to the other.
    panel.onColor = agreeColor;
    panel.offColor = idleColor;

    Ui::createImage(canvas.transform(), "ConsentBackdrop", Ui::stretch(), backdropColor);
    engine::Transform& card = Ui::createImage(canvas.transform(), "ConsentCard",
                                              Ui::at({0.5F, 0.5F}, {}, cardSize), cardColor, "rounded")
                                  .transform();
    Ui::createText(card, "ConsentTitle", Ui::at({0.5F, 1.0F}, {0.0F, -120.0F}, {800.0F, 120.0F}), titleText,
                   68.0F, inkColor)
        .bold = true;
    Ui::createText(card, "ConsentBody", Ui::at({0.5F, 0.5F}, {0.0F, 210.0F}, {780.0F, 420.0F}), bodyText,
                   42.0F, inkColor);
    panel.consentButton = buildToggle(card);
    buildPrivacyLink(card);
    buildConfirm(card, panel);
    buildCloseButton(card, panel);

    // The root is switched off before the pending awakes are run, so the menu is already inactive
    // when they happen.
    root.setActive(false);
    scene.awakePending();
    return root;
}

} // namespace game
