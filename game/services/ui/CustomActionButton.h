#pragma once

#include "engine/ui/UiEvent.h"
#include "game/services/ui/CustomButtonBase.h"

namespace game {

// A kit button that runs its configured actions when pressed, at once or, when `delayed`, a moment
// later (after the press animation has mostly played).
class CustomActionButton : public CustomButtonBase {
public:
    static constexpr float delaySeconds = 0.15F;

    CustomActionButton();
    void onEnable() override;
    void OnButtonPressed() override;

    engine::UiEvent action;

private:
    void invokeAction();
};

} // namespace game
