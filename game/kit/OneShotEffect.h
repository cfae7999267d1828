#pragma once

#include "engine/core/Component.h"

namespace game {

// A burst effect that removes its object once its particles have played out.
class OneShotEffect : public engine::Component {
public:
    void update() override;
};

} // namespace game
