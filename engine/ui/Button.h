#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Runs its click actions when the pointer is pressed and released on it.
class Button : public Selectable {
public:
    UiEvent onClick;

    void onPointerClick() override { onClick.invoke(); }
};

} // namespace engine
