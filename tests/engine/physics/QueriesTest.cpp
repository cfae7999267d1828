/*
 * Checks what ray casts and sphere overlaps find in a scene: which collider, how far away, in
 * which order, and what layer masks, triggers and distance limits leave out. Most tests share a
 * row of three objects along +z and query it without running a step, so the answers must reflect
 * transforms as they stand at the moment of the call. Expected distances are taken to the near
 * face of a box, half its depth before its centre. The remaining tests build their own shapes to
 * probe falling bodies, round colliders and unusable input.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

#include <cmath>

namespace physics_test {
namespace {

using engine::Physics;
using engine::QueryTriggers;
using engine::Ray;
using engine::Vector3;

constexpr int wallLayer = 3;
constexpr int sensorLayer = 5;

// Along +z from the origin: a crate at 5 (layer 0), a wall at 10 (layer 3), a trigger at 15 (layer 5).
class Queries : public PhysicsFixture {
protected:
    // The near crate is kinematic so that it has a rigid body to report but does not fall, while
    // the wall has none. Colliders are built in the order near, wall, sensor, which the overlap
    // test relies on. Waking at the end makes them known to queries, as no step is run here.
    void SetUp() override {
        near = &object("Near", {0, 0, 5});
        box(*near, {1, 1, 1});
        body(*near, 1.0F, true);
        wall = &object("Wall", {0, 0, 10});
        box(*wall, {4, 4, 1});
        wall->setLayer(wallLayer);
        sensor = &object("Sensor", {0, 0, 15});
        box(*sensor, {1, 1, 1}, true);
        sensor->setLayer(sensorLayer);
        wake();
    }

    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    engine::GameObject* near = nullptr;
    engine::GameObject* wall = nullptr;
    engine::GameObject* sensor = nullptr;
};

struct RayCase {
    const char* name;
    int mask;
    float maxDistance;
    QueryTriggers triggers;
    // A null name stands for a miss, and the distance beside it is then not read.
    const char* expected; // nullptr: no hit
    float distance;
};

class RayCases : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, HitTheNearestColliderTheMaskAndDistanceAllow) {
    const RayCase c = GetParam();
    engine::RaycastHit hit;
    const bool found = Physics::raycast(scene(), forward, c.maxDistance, c.mask, hit, c.triggers);
    // An assertion that ends the test on a mismatch, so the name below is never compared with a
    // null pointer.
    ASSERT_EQ(found, c.expected != nullptr);
    if (found) {
        EXPECT_EQ(hit.gameObject->name(), c.expected);
        EXPECT_EQ(&hit.collider->gameObject(), hit.gameObject);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3F);
        // The ray starts at the origin with a unit direction along z, so the z of the hit point
        // equals the distance.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3F);
        // The normal faces back towards the start of the ray.
        EXPECT_NEAR(hit.normal.z, -1.0F, 1e-4F);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Masks, RayCases,
    ::testing::Values(
        RayCase{"Everything", Physics::allLayers, INFINITY, QueryTriggers::Ignore, "Near", 4.5F},
        RayCase{"WallLayerOnly", Physics::layerBit(wallLayer), INFINITY, QueryTriggers::Ignore, "Wall", 9.5F},
        RayCase{"TooShort", Physics::allLayers, 4.4F, QueryTriggers::Ignore, nullptr, 0},
        RayCase{"JustLongEnough", Physics::allLayers, 4.6F, QueryTriggers::Ignore, "Near", 4.5F},
        RayCase{"TriggersIgnored", Physics::layerBit(sensorLayer), INFINITY, QueryTriggers::Ignore, nullptr,
                0},
        RayCase{"TriggersIncluded", Physics::layerBit(sensorLayer), INFINITY, QueryTriggers::Include,
                "Sensor", 14.5F},
        RayCase{"NoLayers", 0, INFINITY, QueryTriggers::Include, nullptr, 0}),
    [](const ::testing::TestParamInfo<RayCase>& p) { return std::string(p.param.name); });

// The hits must come sorted by distance, and a collider without a rigid body above it reports a
// null one.
TEST_F(Queries, RaycastAllListsEveryHitNearestFirst) {
    const auto hits =
        Physics::raycastAll(scene(), forward, INFINITY, Physics::allLayers, QueryTriggers::Include);
    ASSERT_EQ(hits.size(), 3U);
    EXPECT_EQ(hits[0].gameObject, near);
    EXPECT_EQ(hits[1].gameObject, wall);
    EXPECT_EQ(hits[2].gameObject, sensor);
    EXPECT_EQ(hits[0].rigidbody, near->getComponent<engine::Rigidbody>());
    EXPECT_EQ(hits[1].rigidbody, nullptr);
}

// The two objects swap order with no step in between, so the query itself has to pick up the new
// positions: the wall's face is now at 3 - 0.5 = 2.5 and the crate's at 7 - 0.5 = 6.5.
// Deactivating the wall must likewise take effect at once and uncover the crate.
TEST_F(Queries, SeesTransformsMovedSinceTheLastStep) {
    wall->transform().setPosition({0, 0, 3});
    near->transform().setPosition({0, 0, 7});
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(scene(), forward, INFINITY, Physics::allLayers, hit));
    EXPECT_EQ(hit.gameObject, wall);
    EXPECT_NEAR(hit.distance, 2.5F, 1e-3F);
    wall->setActive(false);
    ASSERT_TRUE(Physics::raycast(scene(), forward, INFINITY, Physics::allLayers, hit));
    EXPECT_EQ(hit.gameObject, near);
    EXPECT_NEAR(hit.distance, 6.5F, 1e-3F);
}

TEST_F(Queries, SeesCollidersMovedThroughTheirParentsBetweenQueries) {
    engine::GameObject& rig = object("Rig", {20, 0, 3});
    engine::GameObject& arm = scene().createObject("Arm", &rig.transform());
    engine::GameObject& hand = scene().createObject("Hand", &arm.transform());
    box(hand, {1, 1, 1});
    wake();
    // Querying before the move matters: it makes the physics side see the old place first, so the
    // later hits show that a change two levels up the hierarchy is noticed afterwards.
    EXPECT_EQ(Physics::countInSphere(scene(), {20, 0, 3}, 0.1F, Physics::allLayers), 1);
    rig.transform().setPosition({0, 0, 3});
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(scene(), forward, INFINITY, Physics::allLayers, hit));
    EXPECT_EQ(hit.gameObject, &hand);
    EXPECT_NEAR(hit.distance, 2.5F, 1e-3F);
    // This lifts the hand to (0, 10, 3), off the ray, by moving the middle parent alone.
    arm.transform().setLocalPosition({0, 10, 0});
    ASSERT_TRUE(Physics::raycast(scene(), forward, INFINITY, Physics::allLayers, hit));
    EXPECT_EQ(hit.gameObject, near);
    EXPECT_EQ(Physics::countInSphere(scene(), {0, 10, 3}, 0.1F, Physics::allLayers), 1);
    EXPECT_EQ(Physics::countInSphere(scene(), {20, 0, 3}, 0.1F, Physics::allLayers), 0);
}

// What a falling body carries (a trigger, a kinematic body) is found where the body took it.
TEST_F(PhysicsFixture, WhatAFallingBodyCarriesIsFoundWhereItFell) {
    floor();
    // The local variable hides the fixture's method of the same name, hence the explicit this.
    engine::GameObject& crate = this->crate("Crate", {0, 5, 0});
    engine::GameObject& sensor = scene().createObject("Sensor", &crate.transform());
    sensor.transform().setLocalPosition({0, 1, 0});
    box(sensor, {0.5F, 0.5F, 0.5F}, true);
    engine::GameObject& rider = scene().createObject("Rider", &crate.transform());
    rider.transform().setLocalPosition({0, 0, 1});
    box(rider, {0.5F, 0.5F, 0.5F});
    body(rider, 1.0F, true);
    wake();
    // Two seconds, enough for the crate to land and rest with its centre at 0.5. The sensor is
    // then near y = 1.5 and the rider near z = 1, each clear of the crate's own box by more than
    // the probe's radius of 0.1.
    steps(100);
    ASSERT_NEAR(crate.transform().position().y, 0.5F, 0.05F);
    const auto at = [&](Vector3 p) { return Physics::overlapSphere(scene(), p, 0.1F, Physics::allLayers); };
    ASSERT_EQ(at(sensor.transform().position()).size(), 1U);
    EXPECT_EQ(&at(sensor.transform().position())[0]->gameObject(), &sensor);
    ASSERT_EQ(at(rider.transform().position()).size(), 1U);
    EXPECT_EQ(&at(rider.transform().position())[0]->gameObject(), &rider);
    // Nothing may remain at the places where the sensor and the rider began.
    EXPECT_TRUE(at({0, 6, 0}).empty());
    EXPECT_TRUE(at({0, 5, 1}).empty());
}

TEST_F(Queries, CollidersScaleWithTheirObjects) {
    engine::GameObject& holder = object("Holder", {0, 0, 0});
    holder.transform().setLocalScale({3, 3, 3});
    // Keeping the world scale under a parent of scale 3 gives a local scale of 1/3. The next line
    // replaces it with 2, so the world size becomes 3 * 2 = 6 and the near face lies at 5 - 3 = 2.
    near->transform().setParent(&holder.transform(), true); // world scale 1 kept
    near->transform().setLocalScale({2, 2, 2});             // now 6 units wide, centre still at z 5
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(scene(), forward, INFINITY, Physics::allLayers, hit));
    EXPECT_EQ(hit.gameObject, near);
    EXPECT_NEAR(hit.distance, 2.0F, 1e-3F);
}

TEST_F(Queries, RayHitsTheRightPartOfABodyMadeOfSeveralColliders) {
    engine::GameObject& bus = object("Bus", {10, 0, 0});
    body(bus, 1.0F, true);
    box(bus, {1, 1, 1});
    engine::GameObject& door = scene().createObject("Door", &bus.transform());
    door.transform().setLocalPosition({0, 0, -2});
    auto& doorBox = door.addComponent<engine::BoxCollider>();
    doorBox.setSize({1, 1, 1});
    wake();
    engine::RaycastHit hit;
    // At z = -2 the ray passes beside the bus's own box, which ends at z = -0.5, and meets the
    // door at x = 9.5, 14.5 units from its start. The hit names the door's collider but the
    // parent's rigid body, since the door has none.
    ASSERT_TRUE(Physics::raycast(scene(), {{-5, 0, -2}, {1, 0, 0}}, INFINITY, Physics::allLayers, hit));
    EXPECT_EQ(hit.collider, &doorBox);
    EXPECT_EQ(hit.rigidbody, bus.getComponent<engine::Rigidbody>());
    EXPECT_NEAR(hit.distance, 14.5F, 1e-3F);
}

TEST_F(Queries, OverlapSphereFindsCollidersOfTheMaskTriggersIncluded) {
    EXPECT_EQ(Physics::countInSphere(scene(), {0, 0, 5}, 0.1F, Physics::allLayers), 1);
    // From z = 10 the crate's back face at 5.5 and the sensor's front face at 14.5 are both 4.5
    // away. A radius of 5.2 reaches them, while 4.4 falls just short of both.
    EXPECT_EQ(Physics::countInSphere(scene(), {0, 0, 10}, 5.2F, Physics::allLayers), 3);
    EXPECT_EQ(Physics::countInSphere(scene(), {0, 0, 10}, 5.2F, Physics::allLayers, QueryTriggers::Ignore),
              2);
    EXPECT_EQ(Physics::countInSphere(scene(), {0, 0, 10}, 5.2F, Physics::layerBit(sensorLayer)), 1);
    EXPECT_EQ(Physics::countInSphere(scene(), {0, 0, 10}, 4.4F, Physics::allLayers),
              1); // touches the wall only
    const auto found = Physics::overlapSphere(scene(), {0, 0, 10}, 5.2F, Physics::allLayers);
    ASSERT_EQ(found.size(), 3U);
    EXPECT_EQ(&found[0]->gameObject(), near); // in the order they were enabled
    EXPECT_EQ(&found[2]->gameObject(), sensor);
}

TEST_F(PhysicsFixture, OverlapSphereUsesTheRealShapeNotItsBounds) {
    // The corner region of a ball's bounding box is outside the ball.
    engine::GameObject& ball = object("Ball", {0, 0, 0});
    ball.addComponent<engine::SphereCollider>().setRadius(1.0F);
    engine::GameObject& pill = object("Pill", {5, 0, 0});
    auto& capsule = pill.addComponent<engine::CapsuleCollider>();
    capsule.setDirection(engine::Axis::X);
    capsule.setHeight(4.0F);
    wake();
    // The point is about 1.27 from the centre, more than 1 + 0.2, yet inside the bounding box. At
    // (0.6, 0.6) it is about 0.85 away and touches.
    EXPECT_EQ(Physics::countInSphere(scene(), {0.9F, 0.9F, 0}, 0.2F, Physics::allLayers), 0);
    EXPECT_EQ(Physics::countInSphere(scene(), {0.6F, 0.6F, 0}, 0.2F, Physics::allLayers), 1);
    EXPECT_EQ(Physics::countInSphere(scene(), {3.2F, 0, 0}, 0.2F, Physics::allLayers),
              1); // the capsule's end
    // The probe reaches down to y = 0.6, so this miss needs the capsule's default radius to stay
    // below that. A box test using the length of 4 in every direction would wrongly hit.
    EXPECT_EQ(Physics::countInSphere(scene(), {5, 0.8F, 0}, 0.2F, Physics::allLayers), 0);
}

TEST_F(PhysicsFixture, UnusableQueriesSayWhyAndFindNothing) {
    engine::test::LogCapture log;
    floor();
    wake();
    engine::RaycastHit hit;
    // A zero direction, a NaN origin and a negative radius are each refused with one log line,
    // which the count of three confirms.
    EXPECT_FALSE(Physics::raycast(scene(), {{0, 5, 0}, {0, 0, 0}}, INFINITY, Physics::allLayers, hit));
    EXPECT_FALSE(Physics::raycast(scene(), {{0, NAN, 0}, {0, -1, 0}}, INFINITY, Physics::allLayers, hit));
    EXPECT_TRUE(Physics::overlapSphere(scene(), {0, 0, 0}, -1.0F, Physics::allLayers).empty());
    EXPECT_EQ(log.count("physics:"), 3);
    EXPECT_FALSE(Physics::raycast(scene(), {{0, 5, 0}, {0, -1, 0}}, 0.0F, Physics::allLayers, hit));
    // The direction has length 2, yet the distance must be 5 and not 2.5: it is measured in world
    // units, not in multiples of the direction.
    EXPECT_TRUE(Physics::raycast(scene(), {{0, 5, 0}, {0, -2, 0}}, INFINITY, Physics::allLayers, hit));
    EXPECT_NEAR(hit.distance, 5.0F, 1e-3F);
}

} // namespace
} // namespace physics_test
