/*
 * Steps a physics scene and checks which bodies and colliders take part in it as objects are
 * reparented, switched off, destroyed, given a body late or moved to other layers. The tests build
 * objects through the fixture's helpers, advance time with steps(), then compare transforms and
 * contact logs with worked-out rest heights and fall distances. Those numbers rest on a unit crate
 * whose centre lies at 0.5 on the floor, and on fifty steps making one second. Changes are made
 * between step runs, except in the Wrecker test, where contact callbacks destroy objects during a
 * step.
 */
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Quaternion;
using engine::Vector3;

// The tolerance applies to each axis on its own, so a failure names the axis that is off.
void expectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(PhysicsFixture, AKinematicObstacleReparentedAndSetFreeFliesFromWhereItStood) {
    floor();
    engine::GameObject& piece = object("Piece", {10, 1, 0});
    piece.transform().setEulerAngles({0, 90, 0});
    piece.transform().setLocalScale({2, 2, 2});
    engine::GameObject& flyers = object("Flyers", {-3, 4, 2});
    flyers.transform().setEulerAngles({0, 45, 0});
    flyers.transform().setLocalScale({0.5F, 0.5F, 0.5F});
    engine::GameObject& obstacle = scene().createObject("Obstacle", &piece.transform());
    // The parent's scale of 2 doubles this offset, so the obstacle stands at height 1 + 0.25 * 2 =
    // 1.5, out to one side of the piece.
    obstacle.transform().setLocalPosition({0, 0.25F, 1});
    box(obstacle, {0.5F, 0.5F, 0.5F});
    auto& b = body(obstacle, 1.0F, true);
    b.setUseGravity(false);
    steps(5);
    const Vector3 standing = obstacle.transform().position();
    const Quaternion facing = obstacle.transform().rotation();

    // The second argument keeps the world pose, although the new parent has another position, turn
    // and scale. The check before the next step shows that neither this nor leaving kinematic mode
    // moves the obstacle.
    obstacle.transform().setParent(&flyers.transform(), true);
    b.setUseGravity(true);
    b.setKinematic(false);
    expectNear(obstacle.transform().position(), standing, 1e-4F);
    steps(1);
    // Velocity is updated before position, so a single step from rest already falls g * step *
    // step, about 0.004 units. A body released with leftover velocity from the reparenting would
    // miss this.
    expectNear(obstacle.transform().position(), standing + Vector3{0, -9.81F * step * step, 0}, 1e-4F);
    // A quaternion and its negation describe the same turn, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::fabs(Quaternion::dot(obstacle.transform().rotation(), facing)), 1.0F, 1e-5F);

    // An impulse of 20 on a mass of 1 gives 20 units per second, so ten steps carry it about 4
    // units, past the 3 asked for.
    b.addForce({-20, 5, 0}, ForceMode::Impulse);
    steps(10);
    EXPECT_LT(obstacle.transform().position().x, standing.x - 3.0F);
    EXPECT_EQ(obstacle.transform().parent(), &flyers.transform());
}

TEST_F(PhysicsFixture, DeactivatedBodiesLeaveTheWorldAndComeBackWhereTheyWere) {
    floor();
    engine::GameObject& shelf = object("Shelf", {0, 2, 0});
    box(shelf, {3, 0.2F, 3});
    body(shelf, 1.0F, true);
    engine::GameObject& crateObject = crate("Crate", {0, 4, 0});
    steps(100);
    // The shelf's top is at 2 + 0.1 and the crate's centre 0.5 above that, which gives 2.6.
    EXPECT_NEAR(crateObject.transform().position().y, 2.6F, 0.02F);

    shelf.setActive(false);
    steps(100);
    EXPECT_NEAR(crateObject.transform().position().y, 0.5F, 0.02F); // woken, fell to the floor
    engine::RaycastHit hit;
    // The ray passes through the place where the shelf stood. Hitting the crate shows that an
    // inactive object is gone from queries as well as from contacts.
    ASSERT_TRUE(engine::Physics::raycast(scene(), {{0, 10, 0}, {0, -1, 0}}, INFINITY,
                                         engine::Physics::allLayers, hit));
    EXPECT_EQ(hit.gameObject, &crateObject);

    // The crate goes back above the shelf before the shelf returns, so that it can land on it
    // again.
    crateObject.transform().setPosition({0, 4, 0});
    shelf.setActive(true);
    steps(100);
    EXPECT_NEAR(crateObject.transform().position().y, 2.6F, 0.02F);
}

TEST_F(PhysicsFixture, DestroyingObjectsInTheMiddleOfContactsIsSafe) {
    engine::GameObject& ground = floor();
    engine::GameObject& bottom = crate("Bottom", {0, 0.5F, 0});
    engine::GameObject& top = crate("Top", {0, 1.5F, 0});
    auto& topLog = top.addComponent<EventLog>();
    steps(150);
    // The crate must be asleep here, or the steps below would not show that losing its support
    // wakes it.
    ASSERT_TRUE(top.getComponent<engine::Rigidbody>()->isSleeping());
    ASSERT_EQ(topLog.events, std::vector<std::string>{"hit Bottom"});

    scene().destroy(bottom);
    steps(100);
    EXPECT_NEAR(top.transform().position().y, 0.5F, 0.02F);
    EXPECT_EQ(topLog.events, (std::vector<std::string>{"hit Bottom", "hit Floor"}));

    scene().destroy(ground);
    steps(50);
    // One second of free fall is about 4.9 units, taking the crate from 0.5 to roughly -4.4.
    EXPECT_LT(top.transform().position().y, -3.0F); // woken when its floor went
    EXPECT_EQ(topLog.events, (std::vector<std::string>{"hit Bottom", "hit Floor"}));
}

// Ends both objects of a contact the moment it starts, and notes every contact it hears of.
class Wrecker : public engine::Component {
public:
    // Keeps a reference, so the journal must outlive the component.
    explicit Wrecker(std::vector<std::string>& journal) : journal_(journal) {}
    void onCollisionEnter(const engine::Collision& collision) override {
        journal_.push_back(gameObject().name() + " hit " + collision.gameObject->name());
        // The partner goes first, then the own object. In the test below Right ends a floor that
        // has already been ended, so a repeated destroy has to do no harm.
        scene().destroy(*collision.gameObject);
        scene().destroy(gameObject());
    }

private:
    std::vector<std::string>& journal_;
};

TEST_F(PhysicsFixture, ObjectsEndedByAnEarlierContactOfTheStepHearNoMore) {
    std::vector<std::string> journal;
    floor().addComponent<Wrecker>(journal);
    for (const char* name : {"Left", "Right"}) {
        // The same height on both sides makes the two crates touch the floor in the same step.
        engine::GameObject& c = crate(name, {name[0] == 'L' ? -2.0F : 2.0F, 2, 0});
        c.addComponent<Wrecker>(journal);
    }
    steps(100);
    // Both land in the same step. The floor hears first and ends itself and Left, so neither hears
    // anything more: only Right still learns of its contact.
    EXPECT_EQ(journal, (std::vector<std::string>{"Floor hit Left", "Right hit Floor"}));
    EXPECT_EQ(scene().objectCount(), 0U);
}

TEST_F(PhysicsFixture, ABodyAddedLaterTakesOverTheStaticCollidersBelowIt) {
    floor();
    engine::GameObject& cart = object("Cart", {0, 3, 0});
    box(cart, {2, 0.5F, 1});
    engine::GameObject& wheel = scene().createObject("Wheel", &cart.transform());
    // The wheel hangs below the box near one end, so the cart has support on one side and tips
    // when it falls.
    wheel.transform().setLocalPosition({0.8F, -0.5F, 0});
    auto& wheelShape = wheel.addComponent<engine::CapsuleCollider>();
    wheelShape.setRadius(0.25F);
    wheelShape.setHeight(1.0F);
    wheelShape.setDirection(engine::Axis::Z);
    steps(10);
    EXPECT_NEAR(cart.transform().position().y, 3.0F, 1e-6F); // static so far

    // The body goes on the parent alone, yet it must also take over the collider of the child.
    auto& b = body(cart, 2.0F);
    steps(150);
    EXPECT_EQ(wheelShape.attachedRigidbody(), &b);
    // The cart fell and tipped onto its wheel side; the wheel moved with it.
    EXPECT_LT(cart.transform().position().y, 1.0F);
    // With a radius of 0.25 the wheel's centre would sink below this height if its collider had
    // stayed behind.
    EXPECT_GT(wheel.transform().position().y, 0.2F);
    EXPECT_NEAR(Vector3::distance(wheel.transform().position(), cart.transform().position()),
                std::sqrt(0.8F * 0.8F + 0.5F * 0.5F), 1e-4F);

    b.setEnabled(false);
    EXPECT_EQ(wheelShape.attachedRigidbody(), nullptr);
}

TEST_F(PhysicsFixture, IgnoredLayersPassThroughEachOther) {
    constexpr int ghosts = 8;
    constexpr int ground = 9;
    floor().setLayer(ground);
    engine::GameObject& ghost = crate("Ghost", {0, 1, 0});
    ghost.setLayer(ghosts);
    engine::GameObject& solid = crate("Solid", {3, 1, 0});
    solid.setLayer(ghosts);
    engine::Physics::ignoreLayerCollision(scene(), ghosts, ground);
    // The layers are asked for in swapped order, because the ban holds for the pair whichever
    // comes first.
    EXPECT_TRUE(engine::Physics::getIgnoreLayerCollision(scene(), ground, ghosts));
    steps(50);
    EXPECT_LT(ghost.transform().position().y, -2.0F);

    engine::Physics::ignoreLayerCollision(scene(), ghosts, ground, false);
    // Ghost is lifted back above the floor while Solid is left falling, so one lands and the other
    // does not.
    ghost.transform().setPosition({0, 1, 0});
    steps(100);
    EXPECT_NEAR(ghost.transform().position().y, 0.5F, 0.02F);
    EXPECT_LT(solid.transform().position().y, -2.0F); // it was already below the floor when the ban lifted
}

TEST_F(PhysicsFixture, GravityCanBeChanged) {
    engine::GameObject& c = crate("Crate", {0, 0, 0});
    scene().system<engine::PhysicsSystem>().setGravity({0, 0, 2});
    steps(50);
    // An acceleration of 2 over one second gives a speed of 2. The unchanged height below shows
    // that the new gravity replaces the default instead of adding to it.
    EXPECT_NEAR(c.getComponent<engine::Rigidbody>()->velocity().z, 2.0F, 1e-3F);
    EXPECT_NEAR(c.transform().position().y, 0.0F, 1e-6F);
}

} // namespace
} // namespace physics_test
