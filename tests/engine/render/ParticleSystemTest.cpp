/*
 * Runs particle effects through a game harness and checks how many particles exist, how they move
 * and change, and when an effect counts as playing, emitting or alive. Tests take a silent effect
 * from makeEffect, switch on the settings they need, then either play it over simulated time or
 * call emit() for an exact count. Settings are written before the first frame or awakePending(),
 * because that is when play on awake takes effect. The closing tests build their own harnesses to
 * compare whole runs for repeatable random values.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;
using testing_support::GameHarness;

// A silent effect that only does what a test turns on.
ParticleSystem& makeEffect(engine::Scene& scene, const char* name = "effect") {
    auto& effect = scene.createObject(name).addComponent<ParticleSystem>();
    effect.main.playOnAwake = false;
    // Longer than the simulated runs here, so particles die in a test only where it sets a shorter
    // lifetime.
    effect.main.startLifetime = 10.0F;
    effect.emission.rateOverTime = 0.0F;
    return effect;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    engine::Scene& scene() { return harness.scene(); }
    GameHarness harness{GameHarness::Options{.buildGame = false}};
};

TEST_F(ParticleSystemTest, EmissionOffEmitsNothing) {
    ParticleSystem& smoke = makeEffect(scene());
    smoke.emission.rateOverTime = 100.0F;
    smoke.emission.bursts = {{0.0F, 10}, {0.5F, 10}};
    // A rate and bursts are both set, so the switch has to hold back either source while the
    // effect goes on playing.
    smoke.setEmissionEnabled(false);
    smoke.play();
    harness.seconds(2.0);
    EXPECT_TRUE(smoke.isPlaying());
    EXPECT_FALSE(smoke.isEmitting());
    EXPECT_EQ(smoke.particleCount(), 0);

    smoke.setEmissionEnabled(true);
    harness.seconds(0.5);
    // Half a second at 100 per second gives 50. The 200 particles and the bursts missed while
    // emission was off are not made up for.
    EXPECT_NEAR(smoke.particleCount(), 50, 2);
}

TEST_F(ParticleSystemTest, BurstsEmitExactlyTheirCountOncePerCycle) {
    ParticleSystem& confetti = makeEffect(scene());
    confetti.main.duration = 1.0F;
    // One cycle holds 7 + 30 = 37 particles, so two cycles give 74. The burst at 1.0 never fires,
    // because the time wraps before it is reached.
    confetti.emission.bursts = {{0.0F, 7}, {0.5F, 30}, {1.0F, 1000}}; // the last lies past the cycle
    confetti.play();
    // A burst at time zero goes off in the first frame.
    harness.frame();
    EXPECT_EQ(confetti.particleCount(), 7);
    harness.seconds(0.4);
    EXPECT_EQ(confetti.particleCount(), 7);
    harness.seconds(0.2);
    EXPECT_EQ(confetti.particleCount(), 37);
    harness.seconds(1.0);
    EXPECT_EQ(confetti.particleCount(), 74);
}

TEST_F(ParticleSystemTest, EmitGivesExactlyItsCountUpToTheMaximum) {
    ParticleSystem& sparks = makeEffect(scene());
    sparks.main.maxParticles = 50;
    // No frame runs in this test, so the effect is awakened by hand before emit().
    scene().awakePending();
    sparks.emit(20);
    EXPECT_EQ(sparks.particleCount(), 20);
    // Emitting by hand does not start the effect.
    EXPECT_FALSE(sparks.isPlaying());
    sparks.emit(100);
    // The limit counts the 20 already out, so 30 of the 100 asked for are added.
    EXPECT_EQ(sparks.particleCount(), 50);
}

TEST_F(ParticleSystemTest, RateEmitsEvenlyOverTime) {
    ParticleSystem& steam = makeEffect(scene());
    steam.emission.rateOverTime = 20.0F;
    steam.play();
    harness.seconds(2.0);
    EXPECT_NEAR(steam.particleCount(), 40, 1);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheirLifetime) {
    ParticleSystem& puff = makeEffect(scene());
    // Each particle draws its lifetime between these two values.
    puff.main.startLifetime = {1.0F, 1.5F};
    scene().awakePending();
    puff.emit(40);
    // The checks fall before the shortest lifetime, between the two at 1.25 seconds, and after the
    // longest at 1.55 seconds. With 40 random lifetimes the middle check can expect some dead and
    // some living.
    harness.seconds(0.95);
    EXPECT_EQ(puff.particleCount(), 40);
    harness.seconds(0.3);
    EXPECT_GT(puff.particleCount(), 0);
    EXPECT_LT(puff.particleCount(), 40);
    harness.seconds(0.3);
    EXPECT_EQ(puff.particleCount(), 0);
    EXPECT_FALSE(puff.isAlive());
}

TEST_F(ParticleSystemTest, StopLetsTheLivingFinish) {
    ParticleSystem& smoke = makeEffect(scene());
    smoke.main.startLifetime = 1.0F;
    smoke.emission.rateOverTime = 50.0F;
    smoke.play();
    harness.seconds(0.5);
    const int out = smoke.particleCount();
    ASSERT_GT(out, 0);
    // Stopping ends emission but keeps the particles, so the effect remains alive without playing.
    smoke.stop();
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_TRUE(smoke.isAlive());
    harness.seconds(0.2);
    // At 0.7 seconds even the oldest particle is younger than its lifetime of one second, so the
    // count must not have changed at all.
    EXPECT_EQ(smoke.particleCount(), out);
    // The last particles appeared at about 0.5 seconds and are gone by 1.5; this runs on to 1.6.
    harness.seconds(0.9);
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_FALSE(smoke.isAlive());
}

TEST_F(ParticleSystemTest, AOneShotEffectStopsAfterItsDuration) {
    ParticleSystem& pop = makeEffect(scene());
    pop.main.duration = 0.5F;
    pop.main.looping = false;
    pop.emission.bursts = {{0.0F, 5}};
    pop.play();
    harness.seconds(0.6);
    EXPECT_FALSE(pop.isPlaying());
    EXPECT_EQ(pop.particleCount(), 5);
    pop.play(); // plays again from the start
    harness.frame();
    // The burst at time zero goes off again and adds 5 to the 5 still living, as play() does not
    // clear them.
    EXPECT_EQ(pop.particleCount(), 10);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildEffects) {
    ParticleSystem& parent = makeEffect(scene(), "confetti");
    ParticleSystem& child = makeEffect(scene(), "streamers");
    child.transform().setParent(&parent.transform());
    parent.play();
    EXPECT_TRUE(child.isPlaying());
    // Passing false leaves the children alone, while the plain call below reaches them too.
    parent.stop(false);
    EXPECT_TRUE(child.isPlaying());
    parent.stop();
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFallMoveAndChangeOverTheirLife) {
    ParticleSystem& drops = makeEffect(scene());
    drops.main.startLifetime = 2.0F;
    drops.main.startSpeed = 0.0F;
    drops.main.startSize = 2.0F;
    drops.main.gravityModifier = 1.0F;
    // In world space velocities are kept along the world axes, so the fall shows in y although the
    // effect is turned.
    drops.main.simulationSpace = ParticleSystem::SimulationSpace::World;
    drops.colorOverLifetime = engine::ColorGradient(Color(1, 0, 0), Color(0, 0, 1, 0));
    drops.sizeOverLifetime = {1.0F, 0.0F};
    drops.transform().setEulerAngles({90.0F, 0.0F, 0.0F}); // world gravity whichever way it faces
    scene().awakePending();
    drops.emit(1);
    // One second is half of the lifetime: red has faded to 0.5, blue has risen to 0.5, alpha has
    // dropped to 0.5, and the size is 2 * 0.5 = 1.
    harness.seconds(1.0);
    const ParticleSystem::Particle& p = drops.particles().at(0);
    EXPECT_NEAR(p.velocity.y, -9.81F, 0.05F);
    EXPECT_NEAR(p.velocity.x, 0.0F, 1e-5F);
    EXPECT_NEAR(p.color.r, 0.5F, 0.02F);
    EXPECT_NEAR(p.color.b, 0.5F, 0.02F);
    EXPECT_NEAR(p.color.a, 0.5F, 0.02F);
    EXPECT_NEAR(p.size, 1.0F, 0.02F);
}

TEST_F(ParticleSystemTest, LocalParticlesTravelWithTheirObjectWorldOnesStayBehind) {
    ParticleSystem& local = makeEffect(scene(), "local");
    ParticleSystem& world = makeEffect(scene(), "world");
    world.main.simulationSpace = ParticleSystem::SimulationSpace::World;
    for (ParticleSystem* effect : {&local, &world}) {
        effect->main.startSpeed = 0.0F;
        // Without speed or radius the particle starts exactly at the effect's origin and stays
        // there, so any shift comes from moving the object.
        effect->shape.radius = 0.0F;
    }
    scene().awakePending();
    local.emit(1);
    world.emit(1);
    // The objects move after the particles were emitted, which is what separates the two spaces.
    local.transform().setPosition({5.0F, 0.0F, 0.0F});
    world.transform().setPosition({5.0F, 0.0F, 0.0F});
    harness.frame();
    const auto worldOf = [](const ParticleSystem& s) {
        // Stored positions are in the effect's own simulation space, so they are brought into
        // world space before they are compared.
        return s.simulationToWorldMatrix().multiplyPoint3x4(s.particles().at(0).position);
    };
    EXPECT_NEAR(Vector3::distance(worldOf(local), {5.0F, 0.0F, 0.0F}), 0.0F, 1e-5F);
    EXPECT_NEAR(Vector3::distance(worldOf(world), Vector3::zero()), 0.0F, 1e-5F);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimWhereTheySay) {
    ParticleSystem& jet = makeEffect(scene(), "jet");
    jet.shape.angle = 0.0F;
    jet.shape.radius = 0.0F;
    jet.main.startSpeed = 3.0F;
    ParticleSystem& ball = makeEffect(scene(), "ball");
    ball.shape.type = ParticleSystem::ShapeType::Sphere;
    ball.shape.radius = 2.0F;
    scene().awakePending();
    jet.emit(20);
    ball.emit(200);
    for (const auto& p : jet.particles()) {
        // With no angle and no radius, every particle flies straight along the effect's z axis at
        // the start speed.
        EXPECT_NEAR(Vector3::distance(p.velocity, {0.0F, 0.0F, 3.0F}), 0.0F, 1e-5F);
    }
    for (const auto& p : ball.particles()) {
        EXPECT_LE(p.position.magnitude(), 2.0F + 1e-5F);
        // A particle born at the very centre has no outward direction and gives zero, so a tiny
        // negative value is allowed for rounding.
        EXPECT_GT(Vector3::dot(p.position, p.velocity), -1e-6F); // outward from the centre
    }
}

TEST_F(ParticleSystemTest, DeactivatingStopsAndClears) {
    ParticleSystem& smoke = makeEffect(scene());
    smoke.emission.rateOverTime = 30.0F;
    // This is set before the first frame, so the effect starts without a call to play().
    smoke.main.playOnAwake = true;
    harness.seconds(0.5);
    ASSERT_GT(smoke.particleCount(), 0);
    smoke.gameObject().setActive(false);
    // The count is read without another frame, so the particles must be cleared during the
    // deactivation itself.
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_FALSE(smoke.isPlaying());
    smoke.gameObject().setActive(true); // plays on awake again
    EXPECT_TRUE(smoke.isPlaying());
}

TEST_F(ParticleSystemTest, SettingsOutOfRangeNeverRunAway) {
    struct Case {
        float rate;
        float duration;
        int maxParticles;
    };
    // The warnings about bad settings are not under test here, so they are dropped.
    engine::Log::setSink([](std::string_view) {});
    for (const Case c :
         {Case{INFINITY, 1.0F, 100}, Case{NAN, 1.0F, 100}, Case{1e38F, 0.0F, 5000}, Case{-5.0F, -1.0F, -3}}) {
        ParticleSystem& effect = makeEffect(scene());
        effect.emission.rateOverTime = c.rate;
        effect.main.duration = c.duration;
        effect.main.maxParticles = c.maxParticles;
        effect.play();
        harness.seconds(0.5);
        // A negative maximum counts as zero, so that effect may not hold a single particle. For an
        // infinite or huge rate the limit is what keeps the count bounded.
        EXPECT_LE(effect.particleCount(), std::max(c.maxParticles, 0)) << "rate " << c.rate;
    }
    engine::Log::setSink({});
}

TEST_F(ParticleSystemTest, ShorteningTheDurationMidPlayEndsTheCycleWithoutACatchUp) {
    ParticleSystem& steam = makeEffect(scene());
    steam.emission.rateOverTime = 60.0F;
    steam.main.duration = 5.0F;
    steam.play();
    harness.seconds(2.0);
    const int before = steam.particleCount();
    // The effect is at 2.0 seconds, four of the new cycles along. The next frame has to bring the
    // time back below 0.5 without emitting for cycles that were never played.
    steam.main.duration = 0.5F;
    harness.frame();
    EXPECT_LE(steam.particleCount() - before, 1);
    EXPECT_LT(steam.time(), 0.5F);
}

// Plays an effect in a harness of its own and flattens its particles into four numbers each: the
// position and the lifetime. The box shape and the ranges for speed and lifetime need several
// random draws per particle, so a change in the order of draws would show.
std::vector<float> runAndRecord(std::uint64_t seed) {
    GameHarness run{GameHarness::Options{.seed = seed, .buildGame = false}};
    ParticleSystem& smoke = makeEffect(run.scene());
    smoke.shape.type = ParticleSystem::ShapeType::Box;
    smoke.main.startSpeed = {1.0F, 4.0F};
    smoke.main.startLifetime = {0.5F, 1.5F};
    smoke.emission.rateOverTime = 40.0F;
    smoke.play();
    run.seconds(1.5);
    std::vector<float> record;
    for (const auto& p : smoke.particles()) {
        record.insert(record.end(), {p.position.x, p.position.y, p.position.z, p.lifetime});
    }
    return record;
}

TEST(ParticleSystemDeterminismTest, TheSameSeedRepeatsTheSameParticles) {
    const std::vector<float> first = runAndRecord(7);
    // Two empty records would be equal as well, so the first must hold something.
    ASSERT_FALSE(first.empty());
    // Compared without a tolerance, since the same seed has to repeat the values exactly.
    EXPECT_EQ(runAndRecord(7), first);
    EXPECT_NE(runAndRecord(8), first);
}

TEST(ParticleSystemDeterminismTest, EffectsLeaveTheGameRandomSequenceAlone) {
    GameHarness quiet{GameHarness::Options{.buildGame = false}};
    GameHarness busy{GameHarness::Options{.buildGame = false}};
    for (GameHarness* run : {&quiet, &busy}) {
        ParticleSystem& smoke = makeEffect(run->scene());
        // The busy run emits 500 times as many particles as the quiet one. Both harnesses start
        // from the same options, so the next number from the scene's generator matches only if
        // particles do not draw from it.
        smoke.emission.rateOverTime = run == &busy ? 500.0F : 1.0F;
        smoke.play();
        run->seconds(1.0);
    }
    EXPECT_EQ(quiet.scene().random().next(), busy.scene().random().next());
}

} // namespace
