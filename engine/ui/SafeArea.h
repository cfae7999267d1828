#pragma once

#include "engine/core/Component.h"

namespace engine {

// Keeps its rectangle, a child of a root canvas, over the part of the screen that the safe-area
// insets leave free, so whatever is anchored to its edges stays clear of a notch or a home indicator.
// The interface system fits it at every layout pass, before it lays the rectangle out.
class SafeArea : public Component {
public:
    void fit();
    void awake() override;
};

} // namespace engine
