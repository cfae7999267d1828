#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// A picture of the object shop's last prize draw.
class ShopRewardObject : public engine::Component {
public:
    void changeObjectImage();

    std::vector<engine::Ref<engine::GameObject>> objectType; // one per category, a child per variant
};

} // namespace game
