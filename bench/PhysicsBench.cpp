/*
 * Times one fixed physics step of 0.02 s in two contrasting scenes: a yard of capsules kept moving
 * by random shoves, and a block of colliders without rigidbodies. The yard settles while it is
 * constructed, and the timed loop goes on calling the same step method, so the rhythm of shoves
 * carries over. The static scene is built inside its own benchmark and is only stepped.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr float step = 0.02F;
constexpr int rows = 10;
constexpr int columns = 15;
constexpr int pushEvery =
    10; // steps between rounds of shoves, well inside the time a body needs to fall asleep

// 150 capsules lying close together on a plane, nudged about so that they keep bumping.
class CapsuleYard {
public:
    CapsuleYard() : scene_(std::make_unique<engine::Scene>(3)) {
        engine::GameObject& plane = scene_->createObject("Plane");
        // A box one unit thick centred at -0.5 has its top at y = 0, so capsules of radius 0.3
        // placed at y = 0.3 start just touching it.
        plane.transform().setPosition({0, -0.5F, 0});
        plane.addComponent<engine::BoxCollider>().setSize({60, 1, 60});
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                engine::GameObject& o = scene_->createObject("Capsule");
                // Columns are 0.7 apart and a capsule is 0.6 wide, which leaves a gap of 0.1:
                // close enough to bump after a small shove, yet not overlapping at the start.
                o.transform().setPosition(
                    {static_cast<float>(c) * 0.7F - 5.0F, 0.3F, static_cast<float>(r) * 1.3F - 6.5F});
                auto& shape = o.addComponent<engine::CapsuleCollider>();
                shape.setRadius(0.3F);
                shape.setHeight(1.2F);
                shape.setDirection(engine::Axis::Z);
                bodies_.push_back(&o.addComponent<engine::Rigidbody>());
            }
        }
        scene_->awakePending();
        // Two simulated seconds with ten rounds of shoves. steps_ then stands at 100, so the first
        // timed step begins with a shove as well.
        for (int i = 0; i < 100; ++i) {
            stepOnce();
        }
    }

    int awake() const {
        return static_cast<int>(std::count_if(bodies_.begin(), bodies_.end(),
                                              [](const engine::Rigidbody* b) { return !b->isSleeping(); }));
    }

    void stepOnce() {
        // The count is tested before it grows, so steps 0, 10, 20 and so on shove. One step in ten
        // therefore also pays for 150 impulses.
        if (steps_++ % pushEvery == 0) {
            engine::Random& random = scene_->random();
            for (engine::Rigidbody* b : bodies_) {
                b->addForce({random.range(-0.6F, 0.6F), 0, random.range(-0.6F, 0.6F)},
                            engine::ForceMode::Impulse);
            }
        }
        scene_->runFixedStep(step);
    }

private:
    std::unique_ptr<engine::Scene> scene_;
    // Not owned: these point to components of objects in scene_, so they must not be used once it
    // is gone.
    std::vector<engine::Rigidbody*> bodies_;
    int steps_ = 0;
};

void BM_physicsStep150Capsules(benchmark::State& state) {
    CapsuleYard yard;
    for (auto _ : state) {
        yard.stepOnce();
    }
    state.counters["awake"] = static_cast<double>(yard.awake());
}
BENCHMARK(BM_physicsStep150Capsules)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The scenery of a level: 400 static colliders four levels deep that never move. Every step
// checks whether any of them did.
void BM_physicsStep400StaticColliders(benchmark::State& state) {
    engine::Scene scene(5);
    // Null puts the first group at the top. Each group then becomes the parent of the next, and
    // the props hang under the third.
    engine::Transform* parent = nullptr;
    for (int depth = 0; depth < 3; ++depth) {
        engine::GameObject& group = scene.createObject("Group", parent);
        group.transform().setLocalPosition({1, 0, 0});
        group.transform().setLocalEulerAngles({0, 15, 0});
        parent = &group.transform();
    }
    for (int i = 0; i < 400; ++i) {
        engine::GameObject& prop = scene.createObject("Prop", parent);
        prop.transform().setLocalPosition(
            {static_cast<float>(i % 20) * 2.0F, 0, static_cast<float>(i / 20) * 2.0F});
        prop.addComponent<engine::BoxCollider>();
    }
    scene.awakePending();
    for (auto _ : state) {
        scene.runFixedStep(step);
    }
}
BENCHMARK(BM_physicsStep400StaticColliders)->Unit(benchmark::kMicrosecond);

} // namespace
