#pragma once

#include "engine/core/Component.h"

namespace game {

// Development aid: S shows the promotion panel, H hides it.
class XPromoExample : public engine::Component {
public:
    void update() override;
};

} // namespace game
