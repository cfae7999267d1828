#pragma once

#include "engine/core/Component.h"

namespace game {

// A drop target: its collider, on the manager's spot layer, stands for one space of the table.
class OrganizeSpot : public engine::Component {
public:
    int spotNumber = 0;
};

} // namespace game
