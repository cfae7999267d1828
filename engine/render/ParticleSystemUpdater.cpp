#include "engine/render/ParticleSystemUpdater.h"

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

namespace engine {

ParticleSystemUpdater::ParticleSystemUpdater(Scene& scene)
    : SceneSystem(scene, SystemOrder::Particles), random_(scene.random().next()) {}

void ParticleSystemUpdater::onUpdate(float dt) {
    // Simulating enables and disables nothing, so the list holds still while it is walked.
    for (ParticleSystem* system : scene().system<RenderWorld>().particleSystems()) {
        system->simulate(dt, random_);
    }
}

} // namespace engine
