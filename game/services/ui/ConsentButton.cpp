/*
 * A press flips the stored state, hands it to QuilloAds and repaints the toggle through Set.
 * Calling Set directly changes the state and the look but leaves QuilloAds as it was.
 */
#include "game/services/ui/ConsentButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/QuilloAds.h"
#include "game/services/ui/ColorShade.h"

namespace game {

void ConsentButton::onEnable() {
    // The base looks up the button that the listener is added to, so it must run first.
    CustomButtonBase::onEnable();
    if (button) {
        button->onClick.addListener([this] { OnButtonPressed(); });
    }
}

void ConsentButton::OnButtonPressed() {
    CustomButtonBase::OnButtonPressed();
    state = !state;
    QuilloAds::Instance().consentState = state;
    Set(state);
}

void ConsentButton::Set(bool value) {
    state = value;
    if (on) {
        on->setActive(value);
    }
    if (off) {
        off->setActive(!value);
    }
    const engine::Color face = value ? offColor : onColor;
    if (background) {
        background->color = face;
    }
    // The `off` picture is tinted like the background, the shadow a darker shade of the same
    // colour.
    if (engine::Image* offImage = off ? off->getComponent<engine::Image>() : nullptr) {
        offImage->color = face;
    }
    if (shadow) {
        shadow->color = darkened(face);
    }
}

} // namespace game
