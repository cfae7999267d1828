// Per-frame cost of painting a 512 x 512 board with a stroke every frame and reading its counts.
#include "bench/Percentiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/paint/ChannelCounts.h"
#include "engine/paint/ConnectablePointsHit.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

void BM_PaintStrokeFrame(benchmark::State& state) {
    engine::Scene scene;
    // Laid out the way the board game places its board: a plane turned to face the camera, 12 x 8.
    auto& board = scene.createObject("Board");
    board.transform().setEulerAngles({-90.0F, 90.0F, 0.0F});
    board.transform().setLocalScale({1.2F, 1.0F, 0.8F});
    board.addComponent<engine::MeshRenderer>(engine::Meshes::plane(), engine::Material::create("Board"));
    auto& texture = board.addComponent<engine::PaintableTexture>(512, 512);
    auto& sponge = scene.createObject("Sponge").addComponent<engine::ConnectablePointsHit>();
    sponge.brush.radius = 0.6F;
    sponge.brush.hardness = 0.6F;
    sponge.brush.opacity = 0.5F;
    scene.awakePending();
    const std::vector<engine::Ref<engine::PaintableTexture>> counters{texture};

    // A finger sweeping back and forth across the board at about a board width a second.
    const engine::Transform& place = board.transform();
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++) / 60.0F;
        const engine::Vector3 local{4.5F * std::sin(t * 2.1F), 0.0F, 4.5F * std::sin(t * 0.7F)};
        const auto begin = std::chrono::steady_clock::now();
        sponge.submitPoint({.position = place.transformPoint(local), .rotation = {}}, sponge);
        engine::FrameLoop::advance(scene, 1.0F / 60.0F);
        benchmark::DoNotOptimize(engine::ChannelCounts::of(counters).ratios());
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        if (frame % 600 == 0) {
            state.PauseTiming();
            texture.clear({0, 0, 0, 0}); // a fresh board every ten seconds keeps most strokes changing texels
            state.ResumeTiming();
        }
    }
    bench::reportPercentiles(state, frames);
}
BENCHMARK(BM_PaintStrokeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
