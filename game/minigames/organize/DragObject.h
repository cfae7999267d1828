#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine {
class Camera;
}

namespace game {

class OrganizeObject;

// The finger's hold on one object: a press on its collider grabs it, the object follows the finger,
// the free space under the finger lights up, and the release drops it into that space or sends it
// back to its own.
class DragObject : public engine::Component {
public:
    void fixedUpdate() override;
    void update() override;

    engine::Ref<OrganizeObject> organizeObject;
    engine::Vector3 mOffset;
    float mZCoord = 0.0F;
    float timer = 0.0F;
    float time = 0.1F;
    bool dragging = false;
    bool mouseDown = false;

private:
    bool movable() const;
    bool pressedOnObject(const engine::Camera& camera) const;
    void grab(const engine::Camera& camera);
    void drop(const engine::Camera& camera);
    void highlightTarget(const engine::Camera& camera);
    // The space of the drop target under the finger, if any.
    std::optional<int> spotUnderPointer(const engine::Camera& camera) const;
    engine::Vector3 pointerWorldPoint(const engine::Camera& camera) const;
};

} // namespace game
