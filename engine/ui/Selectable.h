#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Graphic;

// An interface element the pointer can press. It shows its state by tinting its target graphic.
class Selectable : public Component {
public:
    enum class State { Normal, Selected, Pressed, Disabled };

    struct ColorBlock {
        Color normalColor = Color::white();
        Color selectedColor{0.96F, 0.96F, 0.96F, 1.0F};
        Color pressedColor{0.78F, 0.78F, 0.78F, 1.0F};
        Color disabledColor{0.78F, 0.78F, 0.78F, 0.5F};
    };

    bool interactable = true;
    ColorBlock colors;
    // Empty: the graphic on the same object.
    Ref<Graphic> targetGraphic;

    // Its own flag and every transparency group above it.
    bool isInteractable() const;
    Graphic* target() const;
    // Tints the target graphic; the interface system calls it once a frame.
    void showState(State state);

    // A press and a release on this element; the interface system has checked it may be clicked.
    virtual void onPointerClick() {}

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
