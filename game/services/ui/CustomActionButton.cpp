/*
 * A press starts the base's animation, then runs the configured action at once or through a
 * delayed call made by name.
 */
#include "game/services/ui/CustomActionButton.h"

#include "engine/ui/Button.h"

namespace game {

CustomActionButton::CustomActionButton() {
    // The delayed invoke finds the method by this string, so both must match.
    defineOperation("invokeAction", &CustomActionButton::invokeAction);
}

void CustomActionButton::onEnable() {
    CustomButtonBase::onEnable();
    if (button) {
        button->onClick.addListener([this] { OnButtonPressed(); });
    }
}

void CustomActionButton::OnButtonPressed() {
    CustomButtonBase::OnButtonPressed();
    if (delayed) {
        invoke("invokeAction", delaySeconds);
    } else {
        invokeAction();
    }
}

void CustomActionButton::invokeAction() {
    action.invoke();
}

} // namespace game
