/*
 * Checks that the simulation is reproducible: two heaps built from one seed and stepped alike must
 * finish with equal positions and rotations, while a heap from another seed must finish elsewhere.
 * A heap draws its start poses and its later shoves from its scene's own random generator, so
 * construction uses up the first numbers and run continues the same stream. Any change to the
 * number or order of draws therefore changes every later pose and shove.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/FrameLoop.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using engine::Vector3;

// A heap of crates and pills dropped onto a floor and shoved about, all from the scene's seed.
class Heap {
public:
    explicit Heap(std::uint64_t seed) : scene_(std::make_unique<engine::Scene>(seed)) {
        engine::GameObject& floor = scene_->createObject("Floor");
        floor.transform().setPosition({0, -0.5F, 0});
        floor.addComponent<engine::BoxCollider>().setSize({20, 1, 20});
        engine::Random& random = scene_->random();
        for (int i = 0; i < 40; ++i) {
            engine::GameObject& o = scene_->createObject("Piece");
            // Elements of a braced list are evaluated left to right, so x, y and z take their
            // numbers in a fixed order; plain function arguments would not promise that.
            o.transform().setPosition(
                {random.range(-3.0F, 3.0F), random.range(0.5F, 8.0F), random.range(-3.0F, 3.0F)});
            o.transform().setEulerAngles({random.range(0.0F, 90.0F), random.range(0.0F, 90.0F), 0});
            if (i % 2 == 0) {
                o.addComponent<engine::BoxCollider>();
            } else {
                o.addComponent<engine::CapsuleCollider>();
            }
            bodies_.push_back(&o.addComponent<engine::Rigidbody>());
        }
    }

    void run(int frames) {
        for (int f = 0; f < frames; ++f) {
            // Shoves fall on frames 0, 25, 50 and so on, twelve times in 300 frames.
            if (f % 25 == 0) {
                for (engine::Rigidbody* b : bodies_) {
                    b->addForce({scene_->random().range(-1.0F, 1.0F), 0, scene_->random().range(-1.0F, 1.0F)},
                                engine::ForceMode::Impulse);
                }
            }
            engine::FrameLoop::advance(*scene_, 1.0F / 60.0F);
        }
    }

    std::vector<float> placements() const {
        std::vector<float> values;
        for (const engine::Rigidbody* b : bodies_) {
            const Vector3 p = b->transform().position();
            const engine::Quaternion q = b->transform().rotation();
            values.insert(values.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return values;
    }

private:
    std::unique_ptr<engine::Scene> scene_;
    std::vector<engine::Rigidbody*> bodies_;
};

TEST(PhysicsDeterminism, IdenticalScenesSteppedAlikeEndIdentical) {
    Heap first(7);
    Heap second(7);
    first.run(300);
    second.run(300);
    // Vector equality compares the floats exactly, with no tolerance: 40 bodies times 7 values, in
    // creation order.
    EXPECT_EQ(first.placements(), second.placements());

    Heap other(8);
    other.run(300);
    EXPECT_NE(first.placements(), other.placements());
}

} // namespace
