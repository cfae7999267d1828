#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Rigidbody;
} // namespace engine

namespace game {

// What the playground's kids and teachers share: strolling from spot to spot, a new spot when one is
// reached or when stuck, turning smoothly, and staying inside the fence.
class CatchWanderer : public engine::Component {
public:
    // The playground's walkable area, in the set's local space.
    static constexpr float minX = 24.72F;
    static constexpr float maxX = 33.8F;
    static constexpr float minZ = -2.6F;
    static constexpr float maxZ = 2.4F;

    void start() override;

    engine::Ref<engine::Animator> animator;
    float smoothRotTime = 0.1F;
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 newPosition;
    int randomPos = 0;
    float timer = 0.0F;
    float timeStuck = 0.5F;
    engine::Vector3 lastPos;

    void pickNewSpot();

protected:
    // One physics step of strolling towards `newPosition`, `step` units at a time.
    void wander(float step, const char* walkBool);
    void moveTowards(engine::Vector3 target, float step);
    void turnTowards(engine::Vector3 target);
    void clampToPlayground();
    void setWalking(const char* walkBool, bool walking);

private:
    float yawVelocity_ = 0.0F;
};

} // namespace game
