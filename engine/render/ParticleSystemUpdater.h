#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/math/Random.h"

namespace engine {

// Runs every enabled particle system of the scene once per frame, after the components' updates.
// Particles draw from a random source of their own, seeded once from the scene's, so a headless run
// repeats for a seed and the look of an effect never shifts the game's own random draws.
class ParticleSystemUpdater : public SceneSystem {
public:
    explicit ParticleSystemUpdater(Scene& scene);

    void onUpdate(float dt) override;
    Random& random() { return random_; }

private:
    Random random_;
};

} // namespace engine
