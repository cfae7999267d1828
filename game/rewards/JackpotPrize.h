#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// One symbol window of a reel: the result window shows the reel's symbol, the others a random one.
class JackpotPrize : public engine::Component {
public:
    void changePrize();

    int number = 0;
    bool prize = false;
    std::vector<engine::Ref<engine::GameObject>> prizes;
};

} // namespace game
