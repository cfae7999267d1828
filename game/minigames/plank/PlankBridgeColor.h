#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

namespace game::plank {

// The bridge deck of a set: its third material slot takes the colour of the scenery set in play.
class PlankBridgeColor : public engine::Component {
public:
    static constexpr int bridgeSlot = 2;

    void updateBridgeColor(int level);

    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
};

} // namespace game::plank
