#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class ServiceObject;

// The finger on one food item or the tray: grab, follow at the grabbed screen depth, drop on a target.
class ServiceDragObject : public engine::Component {
public:
    void update() override;

    engine::Ref<ServiceObject> serviceObject;
    engine::Vector3 mOffset;
    float mZCoord = 0.0F;
    bool dragging = false;
    bool mouseDown = false;
    int layer = 0;

private:
    bool mayMove() const;
    void onMouseDown();
    void onMouseDrag();
    void onMouseUp();
    engine::Vector3 pointerWorldPoint() const;
};

} // namespace game
