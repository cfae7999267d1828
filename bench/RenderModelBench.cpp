/*
 * Measures two sides of a frame over the same kind of crowd: advancing components and particles,
 * and reading what a draw list needs. Each benchmark builds and warms up its own scene before its
 * timed loop. The first then keeps stepping that scene, while the second only reads it, so each of
 * its passes walks the same objects and particles.
 */
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int objectCount = 2000;
constexpr int effectEvery = 10;
constexpr float frameSeconds = 1.0F / 60.0F;

// A crowded level: every object is three transforms deep with a box at the bottom, and every tenth
// one carries a world-space smoke effect at 20 particles a second, warmed up to its steady count.
void buildCrowd(engine::Scene& scene) {
    // One material shared by all 2,000 renderers.
    const auto paint = engine::Material::create("paint");
    for (int i = 0; i < objectCount; ++i) {
        engine::GameObject& root = scene.createObject("piece");
        // Fills a grid 50 wide and 40 deep: object 123 stands at x = 23, z = 2. The turn of one
        // degree per index below gives neighbours different rotations.
        root.transform().setPosition({static_cast<float>(i % 50), 0.0F, static_cast<float>(i / 50)});
        root.transform().setEulerAngles({0.0F, static_cast<float>(i), 0.0F});
        engine::GameObject& arm = scene.createObject("arm", &root.transform());
        arm.transform().setLocalPosition({0.0F, 1.0F, 0.0F});
        engine::GameObject& part = scene.createObject("part", &arm.transform());
        part.transform().setLocalPosition({0.5F, 0.0F, 0.0F});
        part.addComponent<engine::MeshRenderer>(engine::Meshes::box(), paint);
        if (i % effectEvery == 0) {
            auto& smoke = part.addComponent<engine::ParticleSystem>();
            // With lifetimes averaging about 2 s and 20 births a second, an effect levels off near
            // 40 particles, or roughly 8,000 over the 200 effects.
            smoke.main.startLifetime = {1.5F, 2.5F};
            smoke.main.startSpeed = {0.5F, 1.5F};
            smoke.main.gravityModifier = -0.1F;
            smoke.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
            smoke.emission.rateOverTime = 20.0F;
            smoke.colorOverLifetime =
                engine::ColorGradient(engine::Color(0.3F, 0.3F, 0.3F), engine::Color::clear());
            smoke.sizeOverLifetime = {0.5F, 2.0F};
        }
    }
    scene.startPending();
    // 180 frames are 3 s, longer than the longest lifetime of 2.5 s, so particles are already
    // dying as fast as they appear when timing starts. Raise this count if the lifetimes grow.
    for (int frame = 0; frame < 180; ++frame) {
        scene.runUpdate(frameSeconds);
    }
}

int particleCount(engine::Scene& scene) {
    int count = 0;
    for (const engine::ParticleSystem* system : scene.system<engine::RenderWorld>().particleSystems()) {
        count += system->particleCount();
    }
    return count;
}

// The frame's update cost: component updates plus the particle simulation.
void BM_RenderModelFrameUpdate(benchmark::State& state) {
    engine::Scene scene(1);
    buildCrowd(scene);
    for (auto _ : state) {
        scene.runUpdate(frameSeconds);
    }
    // Read after the loop, so it shows the load of the last frame and lets runs be compared at a
    // like number of particles.
    state.counters["particles"] = static_cast<double>(particleCount(scene));
}
BENCHMARK(BM_RenderModelFrameUpdate)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// What a renderer does before it issues a draw: each renderer's world matrix and material, each
// effect's particles carried into the world.
void BM_RenderModelDrawListRead(benchmark::State& state) {
    engine::Scene scene(1);
    buildCrowd(scene);
    const engine::RenderWorld& world = scene.system<engine::RenderWorld>();
    for (auto _ : state) {
        for (const engine::MeshRenderer* renderer : world.meshRenderers()) {
            // The results go nowhere, so DoNotOptimize is what keeps the compiler from dropping
            // these reads.
            benchmark::DoNotOptimize(renderer->transform().localToWorldMatrix());
            benchmark::DoNotOptimize(renderer->materialForSubMesh(0));
        }
        for (const engine::ParticleSystem* system : world.particleSystems()) {
            // Fetched once per effect and reused, so the inner loop costs one point transform per
            // particle.
            const engine::Matrix4x4 toWorld = system->simulationToWorldMatrix();
            for (const auto& p : system->particles()) {
                benchmark::DoNotOptimize(toWorld.multiplyPoint3x4(p.position));
            }
        }
    }
}
BENCHMARK(BM_RenderModelDrawListRead)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
