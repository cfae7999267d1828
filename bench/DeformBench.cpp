#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/deform/BulgeDeformer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

#include <benchmark/benchmark.h>

namespace {

// A bus swelling a little every frame while children board: one rewrite of a rounded box of about
// 2,400 vertices (segments 8), bulged about its long axis.
void BM_BulgeRewrite(benchmark::State& state) {
    engine::Scene scene(1);
    auto& bus = scene.createObject("Bus");
    bus.addComponent<engine::MeshRenderer>(
        engine::Meshes::roundedBox(0.1F, static_cast<int>(state.range(0))));
    auto& bulge = bus.addComponent<engine::BulgeDeformer>(engine::BulgeDeformer::Shape{
        engine::BulgeDeformer::Around::Axis, {}, engine::Vector3::forward(), 0.6F});
    scene.awakePending();
    float factor = 0.0F;
    for (auto _ : state) {
        factor = factor < 0.1F ? factor + 0.001F : 0.001F;
        bulge.setFactor(factor);
        benchmark::DoNotOptimize(bulge.deformed()->positions().data());
    }
    state.counters["vertices"] = static_cast<double>(bulge.deformed()->vertexCount());
}
BENCHMARK(BM_BulgeRewrite)->Arg(8)->Arg(24);

} // namespace
