/*
 * Open resets the panel to a pending decision, and update then copies the consent toggle into the
 * OK button each time it runs. Pressing OK with consent given ends the wait and reports to
 * QuilloAds, but leaves the panel open; the close handler ends the wait without reporting.
 */
#include "game/services/ui/GDPRPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/QuilloAds.h"
#include "game/services/ui/ColorShade.h"
#include "game/services/ui/ConsentButton.h"
#include "game/services/ui/CustomActionButton.h"

namespace game {

void GDPRPanel::setOkInteractable(bool interactable) {
    if (okButton && okButton->button) {
        okButton->button->interactable = interactable;
    }
}

void GDPRPanel::Open() {
    UIPanel::Open();
    waitGDPR = true;
    SetOkButtonStatte(false);
    // Needed besides the call above, which returns early when `state` is already false and would
    // leave the button as it was.
    setOkInteractable(false);
    if (closeButton) {
        closeButton->gameObject().setActive(false);
    }
}

void GDPRPanel::update() {
    if (consentButton) {
        SetOkButtonStatte(consentButton->GetState());
    }
}

void GDPRPanel::SetOkButtonStatte(bool s) {
    // Colours and interactability are touched only on a change, so calling this from update costs
    // little.
    if (s == state) {
        return;
    }
    const engine::Color face = s ? onColor : offColor;
    if (engine::Image* image = okButton ? okButton->gameObject().getComponent<engine::Image>() : nullptr) {
        image->color = face;
    }
    if (okButtonShadow) {
        okButtonShadow->color = darkened(face);
    }
    setOkInteractable(s);
    state = s;
}

void GDPRPanel::OnConsentButtonPressed() {
    if (!consentButton || !consentButton->GetState()) {
        return;
    }
    state = true;
    waitGDPR = false;
    QuilloAds::Instance().SetUserConsent(true);
}

void GDPRPanel::OnCloseButtonPressed() {
    waitGDPR = false;
    Close();
}

} // namespace game
