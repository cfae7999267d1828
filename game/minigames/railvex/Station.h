#pragma once

#include "engine/core/Component.h"

namespace game {

// The station of a Railvex level piece: moves the train's end point when it is created.
class Station : public engine::Component {
public:
    void awake() override;
};

} // namespace game
