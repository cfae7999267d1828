/*
 * Checks how forces, torques, drag, constraints, kinematic mode and sleep change a rigid body,
 * using numbers simple enough to work out by hand. Most tests build one cube, bring it to life,
 * apply a change, run a count of 0.02 s steps and compare velocity or position with the formula.
 * Gravity is switched off where it would disturb the sum and left on where the test needs a pull
 * to resist or follow.
 */
#include "engine/math/Quaternion.h"
#include "engine/physics/ForceMode.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

#include <cmath>

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Vector3;

// A floating unit cube of the given mass: inertia mass / 6 about every axis.
class Forces : public PhysicsFixture {
protected:
    // Angular drag is zeroed so that expected spins need no decay term. The body is woken before
    // it is returned, so callers can push it at once without running a step first.
    engine::Rigidbody& floating(float mass) {
        engine::GameObject& o = crate("Cube", {0, 0, 0}, mass);
        auto& b = *o.getComponent<engine::Rigidbody>();
        b.setUseGravity(false);
        b.setAngularDrag(0.0F);
        wake();
        return b;
    }
};

struct ModeCase {
    const char* name;
    ForceMode mode;
    // Expected values follow from the mode: Force gives 4 / 2 * 0.02 = 0.04, Acceleration drops
    // the mass for 0.08, Impulse drops the time for 2, and VelocityChange drops both for 4. The
    // torque of 1 goes the same way, with 1 / (2 / 6) = 3 in place of 4 / 2.
    float linearAfterStep;  // from 4 along x on a mass of 2
    float angularAfterStep; // from 1 about y on inertia 2 / 6
};

class Modes : public Forces, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Modes, ChangeVelocityByTheirRule) {
    const ModeCase c = GetParam();
    engine::Rigidbody& b = floating(2.0F);
    b.addForce({4, 0, 0}, c.mode);
    b.addTorque({0, 1, 0}, c.mode);
    steps(1);
    EXPECT_NEAR(b.velocity().x, c.linearAfterStep, 1e-4F);
    EXPECT_NEAR(b.angularVelocity().y, c.angularAfterStep, 1e-4F);
    EXPECT_NEAR(b.velocity().y, 0.0F, 1e-6F);
    steps(1); // a continuous force lasts one step only
    EXPECT_NEAR(b.velocity().x, c.linearAfterStep, 1e-4F);
}

INSTANTIATE_TEST_SUITE_P(
    ForceModes, Modes,
    ::testing::Values(ModeCase{"Force", ForceMode::Force, 4.0F / 2 * 0.02F, 3.0F * 0.02F},
                      ModeCase{"Acceleration", ForceMode::Acceleration, 4.0F * 0.02F, 0.02F},
                      ModeCase{"Impulse", ForceMode::Impulse, 4.0F / 2, 3.0F},
                      ModeCase{"VelocityChange", ForceMode::VelocityChange, 4.0F, 1.0F}),
    [](const ::testing::TestParamInfo<ModeCase>& p) { return std::string(p.param.name); });

TEST_F(Forces, AnImpulseMovesAndATorqueSpinsTheWayTheAxesSay) {
    engine::Rigidbody& b = floating(1.0F);
    b.addForce({0, 0, 3}, ForceMode::Impulse);
    b.addTorque({0, 1.0F / 6.0F, 0}, ForceMode::Impulse); // one radian per second about +y
    // Fifty steps of 0.02 s make one second, so a speed of 3 covers 3 units and one radian per
    // second turns the cube by 57.29578 degrees.
    steps(50);
    const engine::Transform& t = b.transform();
    EXPECT_NEAR(t.position().z, 3.0F, 1e-3F);
    // Turning about +y by a positive angle carries forward towards right, as Quaternion does.
    const engine::Quaternion expected = engine::Quaternion::angleAxis(57.29578F, Vector3::up());
    // The x part of forward after one radian is sin(1), about 0.84; a turn the other way would
    // make it negative.
    EXPECT_GT(t.forward().x, 0.8F);
    // A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1
    // and only its size counts.
    EXPECT_NEAR(std::fabs(engine::Quaternion::dot(t.rotation(), expected)), 1.0F, 1e-4F);
}

TEST_F(Forces, ForceAtAnOffsetAlsoTurns) {
    engine::Rigidbody& b = floating(1.0F);
    b.addForceAtPosition({0, 0, 1}, {0.5F, 0, 0}, ForceMode::Impulse);
    // No step has run yet: an impulse must show in the velocities straight away.
    EXPECT_NEAR(b.velocity().z, 1.0F, 1e-5F);
    // r x F = (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0), over inertia 1/6.
    EXPECT_NEAR(b.angularVelocity().y, -3.0F, 1e-4F);
}

TEST_F(Forces, FrozenAxesStayPut) {
    engine::GameObject& o = crate("Cube", {0, 5, 0});
    auto& b = *o.getComponent<engine::Rigidbody>();
    // Gravity stays on here, so the frozen y axis has to hold the cube up for the whole second
    // while x remains free to move.
    b.setConstraints(engine::RigidbodyConstraints::FreezePositionY |
                     engine::RigidbodyConstraints::FreezeRotation);
    wake();
    b.addForce({1, 0, 0}, ForceMode::VelocityChange);
    b.addTorque({0, 0, 5}, ForceMode::VelocityChange);
    steps(50);
    EXPECT_NEAR(o.transform().position().y, 5.0F, 1e-5F);
    EXPECT_NEAR(o.transform().position().x, 1.0F, 1e-3F);
    EXPECT_EQ(o.transform().rotation(), engine::Quaternion::identity());
}

TEST_F(Forces, DragSlowsABodyDown) {
    engine::Rigidbody& b = floating(1.0F);
    b.setDrag(1.0F);
    b.setVelocity({10, 0, 0});
    steps(50);
    // Each step keeps 1 - drag * dt = 98 % of the speed.
    EXPECT_NEAR(b.velocity().x, 10.0F * std::pow(0.98F, 50.0F), 0.01F);
}

TEST_F(Forces, KinematicBodiesIgnoreForcesAndFollowTheirTransform) {
    engine::Rigidbody& b = floating(1.0F);
    b.setKinematic(true);
    b.addForce({5, 0, 0}, ForceMode::Impulse);
    b.transform().setPosition({0, 0, 1});
    steps(1);
    EXPECT_EQ(b.transform().position(), (Vector3{0, 0, 1}));
    // One unit in one step of 0.02 s is 50 units per second.
    EXPECT_NEAR(b.velocity().z, 1.0F / step, 1e-2F); // the velocity of its transform's move
    EXPECT_NEAR(b.velocity().x, 0.0F, 1e-6F);
}

TEST_F(PhysicsFixture, SleepingBodiesWaitUntilWoken) {
    engine::GameObject& o = crate("Cube", {0, 5, 0});
    auto& b = *o.getComponent<engine::Rigidbody>();
    wake();
    b.sleep();
    steps(20);
    EXPECT_TRUE(b.isSleeping());
    // Exact comparison is intended: a sleeping body must not be moved at all, not even by
    // rounding.
    EXPECT_EQ(o.transform().position().y, 5.0F);
    b.wakeUp();
    steps(20);
    EXPECT_FALSE(b.isSleeping());
    EXPECT_LT(o.transform().position().y, 4.5F);
}

TEST_F(PhysicsFixture, BadNumbersAreRefusedWithALogLine) {
    engine::test::LogCapture log;
    engine::GameObject& o = crate("Cube", {0, 0, 0});
    auto& b = *o.getComponent<engine::Rigidbody>();
    b.setUseGravity(false);
    wake();
    b.addForce({NAN, 0, 0}, ForceMode::Impulse);
    b.setMass(-1.0F);
    o.getComponent<engine::BoxCollider>()->setSize({1, -2, 1});
    // Each of the three refused calls logs one line that holds the object's name, and the old mass
    // and size stay in force.
    EXPECT_EQ(log.count("Cube"), 3);
    EXPECT_EQ(b.mass(), 1.0F);
    EXPECT_EQ(o.getComponent<engine::BoxCollider>()->size(), Vector3::one());
    steps(5);
    // Had the NaN force been stored, it would have spread into the position by now.
    EXPECT_EQ(o.transform().position(), Vector3{});
}

} // namespace
} // namespace physics_test
