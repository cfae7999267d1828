#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// A coin on a lane: the train's touch plays its pick animation, which hides it at its end. It changes
// no balance.
class TrainRushCoin : public engine::Component {
public:
    TrainRushCoin();

    void pickCoin();
    void resetCoin();
    void deleteCoin();

    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::Animator> animator;
};

} // namespace game
