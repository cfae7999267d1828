/*
 * Checks when trigger events are sent, to whom, and what happens when a receiver disappears
 * midway. Small components move objects, count events or destroy things from inside a callback,
 * while event logs record what each side heard. Tests place objects, run steps so that overlaps
 * are noticed, change something, then step again and compare the whole log. Logs are never
 * cleared, so each expected list also contains the earlier events.
 */
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

// Moves its object each physics step: a dynamic body by its velocity, anything else by its transform.
class Mover : public engine::Component {
public:
    // A dynamic body gets its velocity set anew each step, so nothing slows it for longer than one
    // step. At 5 units per second and 0.02 s per step, both branches advance 0.1 units a step.
    void fixedUpdate() override {
        auto* b = gameObject().getComponent<engine::Rigidbody>();
        if (b != nullptr && !b->isKinematic()) {
            b->setVelocity(velocity);
        } else {
            transform().translate(velocity * scene().clock().deltaTime());
        }
    }
    Vector3 velocity;
};

// Counts the trigger volumes with a given tag that its object enters.
class TagCounter : public engine::Component {
public:
    explicit TagCounter(std::string tag) : tag_(std::move(tag)) {}
    void onTriggerEnter(engine::Collider& other) override {
        if (other.gameObject().compareTag(tag_)) {
            ++entered;
        }
    }
    int entered = 0;

private:
    std::string tag_;
};

// Counts trigger enters into a tally that outlives its object, and may end the object on the first.
class Fuse : public engine::Component {
public:
    // The tally is held by reference, so the integer must outlive this component. That lets a test
    // read the count after the object has been destroyed.
    Fuse(int& tally, bool explode) : tally_(tally), explode_(explode) {}
    void onTriggerEnter(engine::Collider& /*other*/) override {
        ++tally_;
        if (explode_) {
            // Destroys the component's own object while its event is still being delivered, which
            // is the case the tests below examine.
            scene().destroy(gameObject());
        }
    }

private:
    int& tally_;
    bool explode_;
};

// How an object takes part in physics. MovedStaticSolid is built exactly like StaticSolid, with a
// collider and no body; the name only marks that it is the side being moved.
enum class Side {
    StaticSolid,
    StaticTrigger,
    KinematicSolid,
    KinematicTrigger,
    DynamicSolid,
    MovedStaticSolid
};

struct Case {
    const char* name;
    Side mover;
    Side gate;
    bool events;
};

class TriggerEvents : public PhysicsFixture, public ::testing::WithParamInterface<Case> {
protected:
    // Sides not named in either branch get no rigid body. The dynamic one loses gravity so that it
    // stays level with the gate instead of falling past it.
    engine::GameObject& build(const std::string& name, Vector3 at, Side side) {
        engine::GameObject& o = object(name, at);
        const bool trigger = side == Side::StaticTrigger || side == Side::KinematicTrigger;
        box(o, {1, 1, 1}, trigger);
        if (side == Side::KinematicSolid || side == Side::KinematicTrigger) {
            body(o, 1.0F, true);
        } else if (side == Side::DynamicSolid) {
            body(o).setUseGravity(false);
        }
        return o;
    }
};

TEST_P(TriggerEvents, FireOncePerEntryAndAgainOnReentry) {
    const Case c = GetParam();
    engine::GameObject& gate = build("Gate", {0, 0, 0}, c.gate);
    gate.setTag("Gate");
    auto& gateLog = gate.addComponent<EventLog>();
    engine::GameObject& train = build("Train", {-4, 0, 0}, c.mover);
    auto& trainLog = train.addComponent<EventLog>();
    auto& counter = train.addComponent<TagCounter>("Gate");
    auto& mover = train.addComponent<Mover>();
    mover.velocity = {5, 0, 0};

    // Eighty steps of 0.1 cover 8 units. Both boxes are one unit wide, so they overlap only while
    // x is between -1 and 1, and each trip ends well clear of the gate with its exit already sent.
    steps(80); // through the gate to x = 4
    mover.velocity = {-5, 0, 0};
    steps(80); // and back

    const std::vector<std::string> twice = {"enter Train", "exit Train", "enter Train", "exit Train"};
    if (c.events) {
        EXPECT_EQ(gateLog.events, twice);
        EXPECT_EQ(trainLog.events,
                  (std::vector<std::string>{"enter Gate", "exit Gate", "enter Gate", "exit Gate"}));
        EXPECT_EQ(counter.entered, 2);
    } else {
        EXPECT_TRUE(gateLog.events.empty());
        EXPECT_TRUE(trainLog.events.empty());
    }
    // Checked for silent pairs too: it shows the train really made the round trip, so an empty log
    // does not come from a train that was blocked.
    EXPECT_NEAR(train.transform().position().x, -4.0F, 0.05F);
}

// Events need a trigger on at least one side and a rigid body on at least one side. The last two
// cases each lack one of these: a moved static collider has no body, and two solids have no
// trigger.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerEvents,
    ::testing::Values(
        Case{"KinematicThroughStaticTrigger", Side::KinematicSolid, Side::StaticTrigger, true},
        Case{"KinematicTriggerOverStaticSolid", Side::KinematicTrigger, Side::StaticSolid, true},
        Case{"KinematicThroughKinematicTrigger", Side::KinematicSolid, Side::KinematicTrigger, true},
        Case{"DynamicThroughStaticTrigger", Side::DynamicSolid, Side::StaticTrigger, true},
        Case{"StaticMovedThroughStaticTrigger", Side::MovedStaticSolid, Side::StaticTrigger, false},
        Case{"KinematicThroughStaticSolid", Side::KinematicSolid, Side::StaticSolid, false}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

class TriggerLifecycle : public PhysicsFixture {
protected:
    // A kinematic "Train" standing inside a static trigger "Gate".
    void SetUp() override {
        gate = &object("Gate", {0, 0, 0});
        box(*gate, {2, 2, 2}, true);
        gateLog = &gate->addComponent<EventLog>();
        train = &object("Train", {0, 0, 0});
        box(*train, {1, 1, 1});
        body(*train, 1.0F, true);
        trainLog = &train->addComponent<EventLog>();
        // The logs are attached before these steps, so every test starts with one enter already
        // recorded on both sides.
        steps(2);
    }

    engine::GameObject* gate = nullptr;
    engine::GameObject* train = nullptr;
    EventLog* gateLog = nullptr;
    EventLog* trainLog = nullptr;
};

TEST_F(TriggerLifecycle, DeactivatingOneSideExitsAndReactivatingEntersAgain) {
    ASSERT_EQ(trainLog->events, std::vector<std::string>{"enter Gate"});
    gate->setActive(false);
    steps(3);
    // The exit is sent to the side that is still active, although nothing moved.
    EXPECT_EQ(trainLog->events, (std::vector<std::string>{"enter Gate", "exit Gate"}));
    EXPECT_EQ(gateLog->events, std::vector<std::string>{"enter Train"}); // inactive objects hear nothing

    gate->setActive(true);
    steps(3);
    EXPECT_EQ(trainLog->events, (std::vector<std::string>{"enter Gate", "exit Gate", "enter Gate"}));
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter Train", "enter Train"}));
}

TEST_F(TriggerLifecycle, DisablingTheColliderExits) {
    // Only the collider is switched off and the object stays active, so here both sides hear the
    // exit.
    gate->getComponent<engine::BoxCollider>()->setEnabled(false);
    steps(2);
    EXPECT_EQ(trainLog->events, (std::vector<std::string>{"enter Gate", "exit Gate"}));
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter Train", "exit Train"}));
}

TEST_F(TriggerLifecycle, DestroyedSideLeavesWithoutDanglingEvents) {
    scene().destroy(*gate);
    steps(3);
    // Destruction, unlike deactivation, sends no exit to the survivor. The gate's pointers must
    // not be used from here on.
    EXPECT_EQ(trainLog->events, std::vector<std::string>{"enter Gate"});
    // Leaving the place where the gate stood must not produce a late exit for a pair that no
    // longer exists.
    train->transform().translate({5, 0, 0});
    steps(3);
    EXPECT_EQ(trainLog->events, std::vector<std::string>{"enter Gate"});
}

TEST_F(PhysicsFixture, ComponentEndedByAnEarlierEventHearsNoLaterOnes) {
    engine::GameObject& mine = object("Mine", {0, 0, 0});
    // The trigger spans x from -1.5 to 1.5, wide enough to take in both cars at -1 and 1 together.
    box(mine, {3, 1, 1}, true);
    int exploded = 0;
    int heardAfter = 0;
    mine.addComponent<Fuse>(exploded, true);
    // Added second, so it would hear each event after the fuse that destroys the object; its tally
    // must stay at zero.
    mine.addComponent<Fuse>(heardAfter, false);
    std::vector<engine::GameObject*> cars;
    for (const float x : {-1.0F, 1.0F}) {
        engine::GameObject& car = object("Car", {x, 3, 0});
        box(car, {0.5F, 0.5F, 0.5F});
        body(car, 1.0F, true);
        car.addComponent<EventLog>();
        cars.push_back(&car);
    }
    // The cars are first seen outside at y = 3, so the move below is a fresh entry for both.
    steps(1);
    for (engine::GameObject* car : cars) {
        car->transform().translate({0, -3, 0}); // both enter in the same step
    }
    steps(3);
    // Two cars enter but the first event already ends the mine, so the second must not reach it.
    // Each car still hears its own enter, and no exit follows.
    EXPECT_EQ(exploded, 1);
    EXPECT_EQ(heardAfter, 0);
    for (engine::GameObject* car : cars) {
        EXPECT_EQ(car->getComponent<EventLog>()->events, std::vector<std::string>{"enter Mine"});
    }
}

// Removes another component of its object at the first trigger event.
class Snuffer : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& /*other*/) override {
        // Skips the call when no target is set, as dereferencing an empty reference would fail.
        if (target) {
            scene().destroy(*target);
        }
    }
    engine::Ref<engine::Component> target;
};

TEST_F(PhysicsFixture, ComponentQueuedForDestructionHearsNoLaterEvents) {
    engine::GameObject& mine = object("Mine", {0, 0, 0});
    box(mine, {3, 1, 1}, true);
    int heard = 0;
    auto& snuffer = mine.addComponent<Snuffer>(); // called before the fuse
    // The snuffer queues the fuse for destruction during the first car's event. Being queued must
    // be enough to silence the fuse, both for the rest of that event and for the second car.
    snuffer.target = mine.addComponent<Fuse>(heard, false);
    std::vector<engine::GameObject*> cars;
    for (const float x : {-1.0F, 1.0F}) {
        engine::GameObject& car = object("Car", {x, 3, 0});
        box(car, {0.5F, 0.5F, 0.5F});
        body(car, 1.0F, true);
        cars.push_back(&car);
    }
    steps(1);
    for (engine::GameObject* car : cars) {
        car->transform().translate({0, -3, 0}); // both enter in the same step
    }
    steps(2);
    EXPECT_EQ(heard, 0);
}

TEST_F(PhysicsFixture, TriggerOnAChildOfABodyReportsToTheBodyToo) {
    engine::GameObject& kid = object("Kid", {-3, 0.5F, 0});
    body(kid, 1.0F, true);
    box(kid, {0.5F, 1, 0.5F});
    auto& kidLog = kid.addComponent<EventLog>();
    engine::GameObject& sensor = scene().createObject("Sensor", &kid.transform());
    sensor.transform().setLocalPosition({0.5F, 0, 0});
    sensor.addComponent<engine::SphereCollider>().setTrigger(true);
    auto& sensorLog = sensor.addComponent<EventLog>();
    engine::GameObject& door = object("Door", {0, 0.5F, 0});
    box(door, {1, 1, 1}, true);
    steps(1);
    EXPECT_TRUE(kidLog.events.empty());
    // The kid moves to x = -0.8, so its box ends at -0.55, just short of the door's face at -0.5,
    // while the sensor's centre at -0.3 is already inside.
    kid.transform().translate({2.2F, 0, 0}); // the sensor reaches the door, the kid's own box does not
    steps(2);
    EXPECT_EQ(sensorLog.events, std::vector<std::string>{"enter Door"});
    // The child has no body of its own, so its event also goes to the parent that carries the
    // body. Both colliders are triggers, which does not prevent the event.
    EXPECT_EQ(kidLog.events, std::vector<std::string>{"enter Door"});
}

} // namespace
} // namespace physics_test
