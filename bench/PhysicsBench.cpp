#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float step = 0.02F;
constexpr int rows = 10;
constexpr int columns = 15;
constexpr int pushEvery = 10; // steps between rounds of shoves, well inside the time a body needs to fall asleep

// 150 capsules lying close together on a plane, nudged about so that they keep bumping.
class CapsuleYard {
public:
    CapsuleYard() : scene_(std::make_unique<engine::Scene>(3)) {
        engine::GameObject& plane = scene_->createObject("Plane");
        plane.transform().setPosition({0, -0.5F, 0});
        plane.addComponent<engine::BoxCollider>().setSize({60, 1, 60});
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                engine::GameObject& o = scene_->createObject("Capsule");
                o.transform().setPosition({static_cast<float>(c) * 0.7F - 5.0F, 0.3F, static_cast<float>(r) * 1.3F - 6.5F});
                auto& shape = o.addComponent<engine::CapsuleCollider>();
                shape.setRadius(0.3F);
                shape.setHeight(1.2F);
                shape.setDirection(engine::Axis::Z);
                bodies_.push_back(&o.addComponent<engine::Rigidbody>());
            }
        }
        scene_->awakePending();
        for (int i = 0; i < 100; ++i) {
            stepOnce();
        }
    }

    void stepOnce() {
        if (steps_++ % pushEvery == 0) {
            engine::Random& random = scene_->random();
            for (engine::Rigidbody* b : bodies_) {
                b->addForce({random.range(-0.6F, 0.6F), 0, random.range(-0.6F, 0.6F)}, engine::ForceMode::Impulse);
            }
        }
        scene_->runFixedStep(step);
    }

private:
    std::unique_ptr<engine::Scene> scene_;
    std::vector<engine::Rigidbody*> bodies_;
    int steps_ = 0;
};

void BM_physicsStep150Capsules(benchmark::State& state) {
    CapsuleYard yard;
    for (auto _ : state) {
        yard.stepOnce();
    }
}
BENCHMARK(BM_physicsStep150Capsules)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
