#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/paint/PaintBrush.h"
#include "engine/paint/PaintHit.h"

#include <vector>

namespace engine {

// Paints with `brush` at submitted points. Successive points of one handle join into a stroke: the
// segment between them is stamped at most half a radius apart, so a finger moving fast leaves no
// gaps. A handle's first point, or its first after endStroke(), starts a new stroke. Points reach
// every paintable texture of the scene the brush touches.
class ConnectablePointsHit : public Component {
public:
    PaintBrush brush;

    void submitPoint(const PaintHit& hit, const Object& handle);
    // The handle's next point starts a new stroke instead of joining this one.
    void endStroke(const Object& handle);

private:
    struct Stroke {
        Ref<const Object> handle;
        Vector3 last;
        float pressure = 1.0F;
    };

    Stroke* strokeOf(const Object& handle);
    void stamp(const PaintHit& hit, Vector3 centre, float pressure);

    std::vector<Stroke> strokes_;
};

} // namespace engine
