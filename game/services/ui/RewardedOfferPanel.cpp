/*
 * StartCoundown arms the timer and update drains the fill until the time is up, then runs the
 * callback and deactivates the object. Accept and Refuse both go through end, which stops the
 * timer, drops that callback and runs the caller's logic instead.
 */
#include "game/services/ui/RewardedOfferPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace game {

void RewardedOfferPanel::setFill(float amount) {
    if (filler) {
        filler->setFillAmount(amount);
    }
}

void RewardedOfferPanel::showRefuse(bool visible) {
    if (refuseButton) {
        refuseButton->setActive(visible);
    }
}

void RewardedOfferPanel::StartCoundown(std::function<void()> onComplete) {
    showRefuse(false);
    setFill(1.0F);
    completed = std::move(onComplete);
    elapsed = 0.0F;
    running = true;
}

void RewardedOfferPanel::update() {
    if (!running) {
        return;
    }
    elapsed += scene().clock().frameDeltaTime();
    const float fill = 1.0F - std::min(elapsed / countdownSeconds, 1.0F);
    setFill(fill);
    // The fill falls below 0.7 after about 1.5 of the 5 seconds; the activeSelf test avoids
    // activating the button again on later frames.
    if (fill < refuseShownBelow && refuseButton && !refuseButton->activeSelf()) {
        showRefuse(true);
    }
    if (elapsed < countdownSeconds) {
        return;
    }
    running = false;
    // Taken out of the member first, so a callback that sets a new one does not replace the
    // function while it runs.
    const std::function<void()> onComplete = std::move(completed);
    if (onComplete) {
        onComplete();
    }
    gameObject().setActive(false);
}

void RewardedOfferPanel::end(const std::function<void()>& logic) {
    running = false; // stopped without completing
    completed = nullptr;
    if (logic) {
        logic();
    }
    gameObject().setActive(false);
    showRefuse(false);
}

void RewardedOfferPanel::Accept(const std::function<void()>& acceptLogic) {
    end(acceptLogic);
}

void RewardedOfferPanel::Refuse(const std::function<void()>& refuseLogic) {
    end(refuseLogic);
}

} // namespace game
