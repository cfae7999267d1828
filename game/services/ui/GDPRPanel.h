#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/services/ui/UIPanel.h"

namespace engine {
class Image;
}

namespace game {

class ConsentButton;
class CustomActionButton;

// The kit's consent panel: its OK button can be pressed only while the consent toggle is on.
class GDPRPanel : public UIPanel {
public:
    // Opens waiting for a decision, OK disabled and the close button hidden.
    void Open() override;
    // The OK button follows the toggle.
    void update() override;
    void OnConsentButtonPressed();
    void OnCloseButtonPressed();
    bool GetWaitGDPR() const { return waitGDPR; }
    void SetOkButtonStatte(bool s);

    engine::Ref<CustomActionButton> okButton;
    engine::Ref<engine::Image> okButtonShadow;
    engine::Ref<ConsentButton> consentButton;
    engine::Ref<CustomActionButton> closeButton;
    bool state = false;
    bool waitGDPR = false;
    engine::Color onColor;
    engine::Color offColor;

private:
    void setOkInteractable(bool interactable);
};

} // namespace game
