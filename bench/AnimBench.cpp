/*
 * Times the animator system alone: the crowd is built and awakened before the timed loop, which
 * then calls the system's update directly with a fixed 1/60 s step instead of running whole
 * frames.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::shared_ptr<engine::AnimatorController> bobbingController() {
    engine::AnimationClip bob("bob", 1.0F, true);
    // The track paths name objects below the animated one, so they must match the Body and Hat
    // that the benchmark creates; the empty path is the kid itself.
    bob.addLocalPosition("", {{0.0F, {0, 0, 0}}, {0.5F, {0, 0.3F, 0}}, {1.0F, {0, 0, 0}}})
        .addLocalEulerAngles("Body", {{0.0F, {0, 0, 0}}, {1.0F, {0, 360, 0}}})
        .addLocalScale("Body/Hat", {{0.0F, {1, 1, 1}}, {0.25F, {1.2F, 0.8F, 1.2F}}, {1.0F, {1, 1, 1}}});
    auto controller = std::make_shared<engine::AnimatorController>("bobbing");
    controller->addState("Bob", std::move(bob));
    return controller;
}

// One frame of the animator pass over a crowd of 2,000 animated kids, each with a looping 3-track clip.
void BM_animatorPass(benchmark::State& state) {
    engine::Scene scene;
    // One controller is shared by the whole crowd, so clip data is not multiplied by 2,000.
    const auto controller = bobbingController();
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject& kid = scene.createObject("kid");
        engine::GameObject& body = scene.createObject("Body", &kid.transform());
        scene.createObject("Hat", &body.transform());
        kid.addComponent<engine::Animator>(controller);
    }
    scene.awakePending();
    auto& animators = scene.system<engine::AnimatorSystem>();
    for (auto _ : state) {
        animators.onUpdate(1.0F / 60.0F);
    }
    // Counts kids, not frames, so the reported rate is animators per second.
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_animatorPass)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
