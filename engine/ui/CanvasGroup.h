#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Transparency group: fades, locks or lets the pointer through everything under its object.
// Effects multiply down the tree until a group that ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1.0F;
    // Off: buttons below cannot be pressed (they still stop the pointer).
    bool interactable = true;
    // Off: graphics below are not hit at all; the pointer reaches what lies underneath.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1.0F;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the enabled groups on `object` and above it do to it.
    static Effect effectOn(const GameObject& object);
};

} // namespace engine
