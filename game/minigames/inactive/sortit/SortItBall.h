#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

class SortItTube;

// One coloured ball: it rises out of its tube when lifted, and when dropped it flies over the target
// tube, then sinks to its place there.
class SortItBall : public engine::Component {
public:
    void fixedUpdate() override;

    void setType(int type);
    // Rises to the tube's waiting point.
    void pick(engine::GameObject& waitingPoint);
    // Flies to the tube's entry point, then sinks to `place`.
    void drop(SortItTube& tube, engine::GameObject& entry, engine::GameObject& place);
    // The landing bounce of its place in a finished tube.
    void playPlaceAnimation(int place);
    bool moving() const { return pickBallAnim || dropBallAnim; }

    int ballType = 0;
    engine::Ref<engine::MeshRenderer> rend;
    std::vector<std::shared_ptr<engine::Material>> ballColors;
    bool pickBallAnim = false;
    bool dropBallAnim = false;
    bool dropBallPhase1 = false;
    bool dropBallPhase2 = false;
    int numberInTube = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> destination;
    engine::Ref<engine::GameObject> destinationInTube;
    float speed = 1.0F;
    engine::Ref<SortItTube> currentTube;

private:
    static constexpr float snapDistance = 0.01F;

    // One step toward the target; true once it has snapped there.
    bool stepTo(const engine::GameObject& target, float step);
    void landed();
};

} // namespace game
