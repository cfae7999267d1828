#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// An interface component takes part in drawing and hit tests only while it is enabled, its object is
// active in the hierarchy and not waiting for destruction.
inline bool activeAndEnabled(const Component& component) {
    const GameObject& object = component.gameObject();
    return component.enabled() && object.activeInHierarchy() && !object.destroyPending();
}

} // namespace engine
