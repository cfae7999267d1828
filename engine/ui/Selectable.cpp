/*
 * Joins the interface system's list while enabled, and shows the state that system picks by
 * tinting a graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Selectable::isInteractable() const {
    return interactable && CanvasGroup::effectOn(gameObject()).interactable;
}

// Looked up at each call when no target is set; the result is null if the object has no graphic
// either, and showState then does nothing.
Graphic* Selectable::target() const {
    return targetGraphic ? targetGraphic.get() : gameObject().getComponent<Graphic>();
}

void Selectable::showState(State state) {
    Graphic* graphic = target();
    if (graphic == nullptr) {
        return;
    }
    switch (state) {
    case State::Normal:
        graphic->setTint(colors.normalColor);
        break;
    case State::Selected:
        graphic->setTint(colors.selectedColor);
        break;
    case State::Pressed:
        graphic->setTint(colors.pressedColor);
        break;
    case State::Disabled:
        graphic->setTint(colors.disabledColor);
        break;
    }
}

void Selectable::onEnable() {
    scene().system<UiSystem>().addSelectable(*this);
}

// Leaving the list also ends a press or selection held on this element.
void Selectable::onDisable() {
    scene().system<UiSystem>().removeSelectable(*this);
}

} // namespace engine
