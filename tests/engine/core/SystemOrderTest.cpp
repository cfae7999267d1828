/*
 * Checks that a scene runs its systems in the fixed SystemOrder and not in the order they were
 * first requested. Asking for a system creates it, so each test requests a few out of order,
 * advances a frame and compares systemOrder() with the expected list.
 */
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Scene.h"
#include "engine/fx/TweenSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ParticleSystemUpdater.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace {

using engine::SystemOrder;

// Asked for back to front, as a game might first touch them (particles bring the render world).
void askBackToFront(engine::Scene& scene) {
    scene.system<engine::ParticleSystemUpdater>();
    scene.system<engine::TweenSystem>();
    scene.system<engine::AnimatorSystem>();
    scene.system<engine::PhysicsSystem>();
    scene.system<engine::UiSystem>();
}

TEST(SystemOrder, SystemsRunInTheFixedOrderWhateverOrderTheyWereAskedFor) {
    engine::Scene scene;
    askBackToFront(scene);
    engine::FrameLoop::advance(scene, 1.0F / 60.0F);
    // Six entries for five requests, because the particle updater brings in Render as well.
    const std::vector<SystemOrder> expected{SystemOrder::Interface, SystemOrder::Physics,
                                            SystemOrder::Animators, SystemOrder::Tweens,
                                            SystemOrder::Particles, SystemOrder::Render};
    EXPECT_EQ(scene.systemOrder(), expected);
}

TEST(SystemOrder, ASystemAskedForLateTakesItsPlace) {
    engine::Scene scene;
    scene.system<engine::ParticleSystemUpdater>();
    scene.system<engine::UiSystem>();
    // A frame runs first, so the animators join an order that has already been in use; they must
    // land between Interface and Particles instead of at the end.
    engine::FrameLoop::advance(scene, 1.0F / 60.0F);
    scene.system<engine::AnimatorSystem>();
    engine::FrameLoop::advance(scene, 1.0F / 60.0F);
    const std::vector<SystemOrder> expected{SystemOrder::Interface, SystemOrder::Animators,
                                            SystemOrder::Particles, SystemOrder::Render};
    EXPECT_EQ(scene.systemOrder(), expected);
}

} // namespace
