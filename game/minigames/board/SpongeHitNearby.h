#pragma once

#include "engine/paint/ConnectablePointsHit.h"

namespace game {

// Paints the board at its own place while the sponge is pressed: one hit every `interval` seconds,
// joined into one stroke per press.
class SpongeHitNearby : public engine::ConnectablePointsHit {
public:
    enum class PhaseType { EveryFrame = 0, EveryPhysicsStep = 1 };

    void update() override;
    void fixedUpdate() override;

    // Submits one hit at once, at the object's place and turn.
    void ManuallyHitNow();

    PhaseType paintIn = PhaseType::EveryFrame;
    float interval = 0.05F; // 0 or less: every frame (or step)
    bool preview = false;
    int priority = 0;
    float pressure = 1.0F;
    float current = 0.0F;

private:
    void hitStep(float dt);
};

} // namespace game
