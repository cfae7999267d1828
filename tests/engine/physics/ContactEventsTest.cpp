/*
 * Runs small physics scenes and checks which contacts objects report, what the contact data say
 * and how materials change sliding and bouncing. A test places its objects, gives some of them a
 * velocity and advances the world in steps of 0.02 seconds. EventLog components record hits and
 * partings as text, in order, so a repeated or missing event shows up in the comparison. Expected
 * speeds and distances come from simple mechanics, with margins for the stepwise simulation.
 */
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>

namespace physics_test {
namespace {

using engine::Vector3;

TEST_F(PhysicsFixture, FallingBoxHitsTheFloorOnceAndRestsThere) {
    auto& floorLog = floor().addComponent<EventLog>();
    engine::GameObject& crateObject = crate("Crate", {0, 3, 0});
    auto& crateLog = crateObject.addComponent<EventLog>();

    steps(250); // five seconds: falls for under one, then rests
    EXPECT_EQ(crateLog.events, std::vector<std::string>{"hit Floor"});
    EXPECT_EQ(floorLog.events, std::vector<std::string>{"hit Crate"});
    const Vector3 resting = crateObject.transform().position();
    EXPECT_NEAR(resting.y, 0.5F, 0.02F);
    EXPECT_NEAR(resting.x, 0.0F, 1e-3F);
    EXPECT_NEAR(resting.z, 0.0F, 1e-3F);
    EXPECT_LT(crateObject.getComponent<engine::Rigidbody>()->velocity().magnitude(), 0.05F);
    EXPECT_TRUE(crateObject.getComponent<engine::Rigidbody>()->isSleeping());

    // What the crate learnt: the floor below, the impact speed of a 2.5 unit drop, contacts underneath.
    ASSERT_EQ(crateLog.collisions.size(), 1U);
    const engine::Collision& hit = crateLog.collisions.front();
    EXPECT_EQ(hit.gameObject->name(), "Floor");
    // The floor is a collider without a body, so there is none to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(&hit.thisCollider->gameObject(), &crateObject);
    // The crate's underside starts at 3 - 0.5 = 2.5, which gives sqrt(2 * 9.81 * 2.5) = 7.0 units
    // per second, negative because it moves down. Gravity adds about 0.2 in each step, so the
    // speed at impact can be off by that much.
    EXPECT_NEAR(hit.relativeVelocity.y, -std::sqrt(2.0F * 9.81F * 2.5F), 0.3F);
    ASSERT_FALSE(hit.contacts.empty());
    for (const engine::ContactPoint& p : hit.contacts) {
        EXPECT_NEAR(p.normal.y, 1.0F, 1e-3F);
        EXPECT_NEAR(p.point.y, 0.0F, 0.1F); // a 7 units per second drop sinks in a little at impact
        EXPECT_LE(p.separation, 0.005F);
    }
    // The floor sees the same contact from its own side, so its normal points the opposite way.
    EXPECT_NEAR(floorLog.collisions.front().contacts.front().normal.y, -1.0F, 1e-3F);

    // Two more seconds at rest must neither repeat the event nor move the crate at all, hence the
    // exact comparison.
    steps(100);
    EXPECT_EQ(crateLog.events, std::vector<std::string>{"hit Floor"});
    EXPECT_EQ(crateObject.transform().position(), resting);
}

TEST_F(PhysicsFixture, ARollingBallDoesNotFlickerInAndOutOfContact) {
    floor();
    engine::GameObject& ball = object("Ball", {0, 0.5F, 0});
    ball.addComponent<engine::SphereCollider>();
    // Without angular drag nothing slows the spin, so the ball keeps rolling for the whole run.
    body(ball).setAngularDrag(0.0F);
    auto& log = ball.addComponent<EventLog>();
    wake();
    ball.getComponent<engine::Rigidbody>()->setVelocity({1, 0, 0});
    // Ten seconds of rolling. If contact were lost and found again between steps, the log would
    // hold further entries after the first hit.
    steps(500);
    EXPECT_GT(ball.transform().position().x, 3.0F);
    EXPECT_EQ(log.events, std::vector<std::string>{"hit Floor"});
}

TEST_F(PhysicsFixture, BodiesThatMeetAndPartReportEnterAndExit) {
    engine::GameObject& left = crate("Left", {-2, 0, 0});
    engine::GameObject& right = crate("Right", {2, 0, 0});
    for (engine::GameObject* o : {&left, &right}) {
        // There is no floor here, so gravity would carry the crates away from the line they meet
        // on.
        o->getComponent<engine::Rigidbody>()->setUseGravity(false);
        o->addComponent<EventLog>();
    }
    wake();
    left.getComponent<engine::Rigidbody>()->setVelocity({3, 0, 0});
    right.getComponent<engine::Rigidbody>()->setVelocity({-3, 0, 0});
    // The crates are 4 apart from centre to centre and 1 wide, so the gap of 3 closes at 6 units
    // per second in half a second, or 25 steps. The rest leaves them time to part.
    steps(100);
    EXPECT_EQ(left.getComponent<EventLog>()->events, (std::vector<std::string>{"hit Right", "left Right"}));
    EXPECT_EQ(right.getComponent<EventLog>()->events, (std::vector<std::string>{"hit Left", "left Left"}));
    EXPECT_LT(left.transform().position().x, -0.5F); // they bounced apart rather than passing through
    // The reporting body's velocity minus the other's: 3 - (-3) = 6.
    EXPECT_NEAR(left.getComponent<EventLog>()->collisions.front().relativeVelocity.x, 6.0F, 0.1F);
}

TEST_F(PhysicsFixture, KinematicBodiesAndStaticCollidersNeverCollide) {
    engine::GameObject& wall = object("Wall", {0, 0, 0});
    box(wall, {1, 1, 1});
    auto& wallLog = wall.addComponent<EventLog>();
    engine::GameObject& lift = object("Lift", {0, 0, 0});
    box(lift, {1, 1, 1});
    body(lift, 1.0F, true);
    // Overlaps both the wall and the lift from the start, so a pair that was considered at all
    // would report a hit or be pushed apart.
    engine::GameObject& other = object("Other", {0.2F, 0, 0});
    box(other, {1, 1, 1});
    body(other, 1.0F, true);
    steps(5);
    EXPECT_TRUE(wallLog.events.empty());
    EXPECT_EQ(lift.transform().position(), Vector3{});
    EXPECT_EQ(other.transform().position(), (Vector3{0.2F, 0, 0}));
}

// The bounds apply to the distance covered in 100 steps, or two seconds, from a start at 4 units
// per second.
struct SurfaceCase {
    const char* name;
    engine::PhysicsMaterial material;
    float minimumTravel;
    float maximumTravel;
};

// Adds the parameter to the plain physics fixture, which the other tests use without one.
class Surfaces : public PhysicsFixture, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(Surfaces, FrictionDecidesHowFarASlidingBoxGoes) {
    const SurfaceCase c = GetParam();
    floor().getComponent<engine::Collider>()->setMaterial(c.material);
    engine::GameObject& sled = crate("Sled", {0, 0.5F, 0});
    // Sled and floor get the same material, so neither brings in a different friction value.
    sled.getComponent<engine::Collider>()->setMaterial(c.material);
    wake();
    sled.getComponent<engine::Rigidbody>()->setVelocity({4, 0, 0});
    steps(100);
    const float travel = sled.transform().position().x;
    EXPECT_GE(travel, c.minimumTravel);
    EXPECT_LE(travel, c.maximumTravel);
}

// Without friction the sled keeps its speed and covers 4 * 2 = 8 units, hence the narrow bounds
// for ice.
INSTANTIATE_TEST_SUITE_P(Materials, Surfaces,
                         ::testing::Values(SurfaceCase{"Ice", {0.0F, 0.0F}, 7.9F, 8.1F},
                                           // 0.6 friction: 16 / (2 * 0.6 * 9.81) = 1.36 units
                                           SurfaceCase{"Wood", {0.6F, 0.0F}, 1.1F, 1.6F}),
                         [](const ::testing::TestParamInfo<SurfaceCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(PhysicsFixture, BouncinessMakesABallComeBackUp) {
    // Full bounciness is set on the floor and on the ball, so neither surface takes away from the
    // rebound by its own setting.
    floor().getComponent<engine::Collider>()->setMaterial({0.6F, 1.0F});
    engine::GameObject& ball = object("Ball", {0, 2, 0});
    ball.addComponent<engine::SphereCollider>().setMaterial({0.6F, 1.0F});
    body(ball);
    float highestAfterBounce = 0.0F;
    bool bounced = false;
    for (int i = 0; i < 150; ++i) {
        steps(1);
        const float v = ball.getComponent<engine::Rigidbody>()->velocity().y;
        // Stays true from the first upward movement on. Heights are recorded only after that,
        // because the start at 2 would otherwise count as the highest point.
        bounced = bounced || v > 0.0F;
        if (bounced) {
            highestAfterBounce = std::max(highestAfterBounce, ball.transform().position().y);
        }
    }
    // The ball's centre falls from 2 to 0.5, a drop of 1.5. Passing 1.5 again means it regained
    // more than two thirds of that.
    EXPECT_GT(highestAfterBounce, 1.5F);
}

} // namespace
} // namespace physics_test
