#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

namespace game::papertoss {

// One paper ball (in a namespace of its own: the mini-game's id in game/ has the same name): held until
// thrown, then given up for lost when it is not in the bin within its time limit.
class PaperToss : public engine::Component {
public:
    void awake() override;
    void fixedUpdate() override;

    // Lets physics take the ball with this velocity.
    void launch(engine::Vector3 velocity);

    engine::Ref<engine::Rigidbody> rigid;
    std::vector<engine::Ref<engine::GameObject>> papers; // crumple shapes, one shown
    float timer = 0.0F;
    float timeLimit = 2.0F;
    bool thrown = false;
    bool dunked = false;
    bool fell = false;
};

} // namespace game::papertoss
