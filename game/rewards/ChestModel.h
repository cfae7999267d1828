#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

class Chest;
class ChestButton;

// A chest of the chest rooms from the kit's boxes: a wooden body and a lid hinged at its back, on a
// rug that stays when the chest is gone. Its animator plays the opening on "openChest": the lid
// rattles and bursts open, then the clip's events play the burst, reveal the reward and hide the
// chest. The best prize's bigger burst goes off at the same moment. The chest's button is the
// body's collider, so an opened chest takes no more taps.
class ChestModel {
public:
    struct Built {
        Chest& chest;
        ChestButton& button;
        // Where the reward shows once the chest is gone.
        engine::GameObject& rewardAnchor;
    };

    // Seconds from the tap to the burst, when the reward shows.
    static constexpr float burstTime = 0.55F;

    static Built build(engine::Scene& scene, engine::Transform& parent, const char* name,
                       const char* buttonName, engine::Vector3 at);
};

} // namespace game
