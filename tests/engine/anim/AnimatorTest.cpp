/*
 * Drives an Animator through small controllers built in each test and checks its states, clip
 * events, track values and log messages after simulated frames. The fixture owns a harness with a
 * scene but no game, and events land in a Receiver that stamps them with the scene clock. Order
 * matters: the controller is complete before an animator gets it, and parameters are set before
 * the frames that should react to them. Expected times are worked out from 1/60 s frames, so they
 * allow a frame or so of delay, except where a derived fixture uses 0.3 s frames.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationProperties.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Scene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::Vector3;
using testing_support::GameHarness;

// Receives the clip events the way game components do: as named operations on the animator's object.
class Receiver : public engine::Component {
public:
    Receiver() {
        // The strings are what clips pass to addEvent, so a clip event reaches the method by this
        // name, not by its C++ identifier.
        defineOperation("explosion", &Receiver::explosion);
        defineOperation("busArrived", &Receiver::busArrived);
        defineOperation("tick", &Receiver::tick);
        defineOperation("mid", &Receiver::mid);
    }
    struct Call {
        std::string name;
        double time;
    };
    // Kept in the order of arrival, so calls[0] is the first event; tests assert the count before
    // they index it.
    std::vector<Call> calls;
    long count(const std::string& name) const {
        return std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; });
    }

private:
    // Stamps the scene clock's time, which is the time of the frame that delivered the event, so
    // tests compare it with a tolerance of about a frame.
    void note(const char* name) { calls.push_back({name, scene().clock().time()}); }
    void explosion() { note("explosion"); }
    void busArrived() { note("busArrived"); }
    void tick() { note("tick"); }
    void mid() { note("mid"); }
};

struct AnimatorTest : ::testing::Test {
    // The frame length is a parameter so that a derived fixture can run the same helpers with
    // other steps; the default is 60 frames per second.
    explicit AnimatorTest(float frameSeconds = 1.0F / 60.0F)
        : harness{GameHarness::Options{.buildGame = false, .frameSeconds = frameSeconds}} {}

    engine::Scene& scene() { return harness.scene(); }
    double now() { return scene().clock().time(); }

    // An object with a receiver and an animator playing `controller`, live after one frame.
    Animator& animated(const std::shared_ptr<AnimatorController>& controller) {
        engine::GameObject& object = scene().createObject("chest");
        // Remembers the receiver of the latest call only; a second call in the same test would
        // replace it.
        receiver = &object.addComponent<Receiver>();
        Animator& animator = object.addComponent<Animator>(controller);
        // This frame already advances the animator by a full frame length, so a clip in the first
        // state is one frame in when the caller gets the animator.
        harness.frame();
        return animator;
    }

    GameHarness harness;
    Receiver* receiver = nullptr;
    // The default frame length in double, for tolerances. It does not follow a frameSeconds passed
    // to the constructor.
    const double frame = 1.0 / 60.0;
};

TEST_F(AnimatorTest, TriggerStartsAClipWhoseEventCallsTheOperationAtItsClipTime) {
    auto controller = std::make_shared<AnimatorController>("chest");
    controller->addState("Closed");
    controller->addState("Open", AnimationClip("open", 1.0F).addEvent(0.5F, "explosion"));
    // Without the self-transition ban, an any-state transition could also be taken from Open
    // itself; the trigger here should start the clip once from Closed.
    controller->addAnyStateTransition("Open").whenTrigger("openChest").setCanTransitionToSelf(false);
    Animator& animator = animated(controller);

    harness.seconds(0.3);
    EXPECT_TRUE(animator.isInState("Closed"));
    // Taken before the trigger is set, so the delay below covers the transition as well as the 0.5
    // s of clip time.
    const double fired = now();
    animator.setTrigger("openChest");
    harness.seconds(2.0);

    EXPECT_TRUE(animator.isInState("Open"));
    EXPECT_FALSE(animator.isTriggerSet("openChest")); // the transition consumed it
    ASSERT_EQ(receiver->count("explosion"), 1);
    const double delay = receiver->calls[0].time - fired;
    // An event may come up to one frame late, since it is delivered by the first frame that
    // reaches its clip time, but not early; 1e-6 absorbs rounding in the summed clock.
    EXPECT_GE(delay, 0.5 - 1e-6);
    EXPECT_LE(delay, 0.5 + frame + 1e-6);
}

TEST_F(AnimatorTest, AnEventAtTheClipsEndFiresOnceWhenTheClipEnds) {
    auto controller = std::make_shared<AnimatorController>("bus");
    controller->addState("Arrive", AnimationClip("arrive", 1.0F).addEvent(1.0F, "busArrived"));
    // Read before animated() runs its own frame, which is why the upper bound below allows two
    // frames rather than one.
    const double started = now();
    animated(controller);
    // Two seconds beyond the 1 s clip, so an event repeated while the finished state holds its end
    // would raise the count above 1.
    harness.seconds(3.0);

    ASSERT_EQ(receiver->count("busArrived"), 1);
    EXPECT_GE(receiver->calls[0].time - started, 1.0 - 1e-6);
    EXPECT_LE(receiver->calls[0].time - started, 1.0 + 2 * frame + 1e-6);
}

TEST_F(AnimatorTest, BoolsDriveTransitionsBothWaysWithoutRestartingTheState) {
    auto controller = std::make_shared<AnimatorController>("kid");
    controller->addState("Idle");
    controller->addState("Walk", AnimationClip("walk", 0.5F, true));
    controller->addTransition("Idle", "Walk").whenBool("walk", true);
    controller->addTransition("Walk", "Idle").whenBool("walk", false);
    Animator& animator = animated(controller);

    for (int i = 0; i < 30; ++i) { // set every frame, as game code does
        animator.setBool("walk", true);
        harness.frame();
    }
    EXPECT_TRUE(animator.getBool("walk"));
    EXPECT_TRUE(animator.isInState("Walk"));
    // The first pass of the loop takes the transition and its frame already counts for Walk, so 30
    // frames give 30/60 = 0.5 s. Had a repeated setBool restarted the state, the time would be
    // about one frame.
    EXPECT_NEAR(animator.stateTime(), 30 * frame, 1e-4);
    // 0.5 s in a 0.5 s clip is one full pass, hence 1.
    EXPECT_NEAR(animator.normalizedTime(), 1.0, 1e-3);

    animator.setBool("walk", false);
    harness.frame();
    EXPECT_TRUE(animator.isInState("Idle"));
}

TEST_F(AnimatorTest, ATriggerNoTransitionCanTakeStaysSetUntilOneCan) {
    auto controller = std::make_shared<AnimatorController>("gate");
    controller->addState("Swing", AnimationClip("swing", 1.0F));
    controller->addState("Open");
    controller->addState("Gone");
    // The exit time is in clip lengths: 1.0 on a 1 s clip holds the transition back until a full
    // second has played, even with its trigger set.
    controller->addTransition("Swing", "Open").whenTrigger("open").setExitTime(1.0F);
    controller->addTransition("Open", "Gone").whenTrigger("leave");
    Animator& animator = animated(controller);

    animator.setTrigger("open");
    animator.setTrigger("leave"); // nothing from Swing tests it
    // About 0.5 s into Swing, before the exit time. Both triggers must survive these frames: one
    // has a transition that is not ready, the other has none leaving this state.
    harness.seconds(0.5);
    EXPECT_TRUE(animator.isInState("Swing"));
    EXPECT_TRUE(animator.isTriggerSet("open"));
    EXPECT_TRUE(animator.isTriggerSet("leave"));

    // Swing now passes 1 s with about 0.1 s to spare, enough frames for both transitions and their
    // waiting triggers.
    harness.seconds(0.6);
    EXPECT_TRUE(animator.isInState("Gone")); // one transition per frame: Open, then Gone
    EXPECT_FALSE(animator.isTriggerSet("open"));
    EXPECT_FALSE(animator.isTriggerSet("leave"));

    animator.play("Swing");
    animator.setTrigger("open");
    animator.resetTrigger("open");
    // Longer than the exit time, so Swing would have been left if resetTrigger had not withdrawn
    // the trigger.
    harness.seconds(1.2);
    EXPECT_TRUE(animator.isInState("Swing"));
}

TEST_F(AnimatorTest, TracksInterpolateLinearlyPerComponentAndHoldTheLastKey) {
    engine::GameObject& root = scene().createObject("chest");
    engine::GameObject& body = scene().createObject("Body", &root.transform());
    // Track paths are names joined by slashes and start below the animator's object, so this
    // object is "Body/Lid"; the empty path means the animator's object itself.
    engine::GameObject& lid = scene().createObject("Lid", &body.transform());
    auto controller = std::make_shared<AnimatorController>("chest");
    controller->addState("Open",
                         AnimationClip("open", 1.0F)
                             .addLocalPosition("", {{0.0F, {0, 0, 0}}, {1.0F, {2, 4, 6}}})
                             .addLocalEulerAngles("Body/Lid", {{0.0F, {0, 0, 0}}, {1.0F, {0, 270, 0}}})
                             .addLocalScale("Body", {{0.5F, {1, 1, 1}}, {1.0F, {3, 3, 3}}}));
    root.addComponent<Animator>(controller);

    harness.frames(30); // the animator's first update is in the first of these frames: 0.5 s in
    // Half way between the keys: (2, 4, 6) * 0.5 = (1, 2, 3).
    const Vector3 p = root.transform().localPosition();
    EXPECT_NEAR(p.x, 1.0F, 1e-3F);
    EXPECT_NEAR(p.y, 2.0F, 1e-3F);
    EXPECT_NEAR(p.z, 3.0F, 1e-3F);
    // Per component, not the short way round: 135 degrees, not -45.
    EXPECT_NEAR(lid.transform().localEulerAngles().y, 135.0F, 0.05F);
    EXPECT_NEAR(body.transform().localScale().x, 1.0F, 1e-3F); // held before the first key

    // 1.5 s is past the clip's end. Exact comparison is possible here because the last key's value
    // is held as it is, with no interpolation left.
    harness.seconds(1.0);
    EXPECT_EQ(root.transform().localPosition(), Vector3(2, 4, 6));
    EXPECT_EQ(body.transform().localScale(), Vector3(3, 3, 3));
}

TEST_F(AnimatorTest, TheActiveTrackStepsAtItsKeys) {
    engine::GameObject& root = scene().createObject("chest");
    // The switched object is a child of the animator's, so turning it off leaves the animator
    // itself active and able to turn it on again.
    engine::GameObject& sparkle = scene().createObject("Sparkle", &root.transform());
    auto controller = std::make_shared<AnimatorController>("chest");
    controller->addState("Open",
                         AnimationClip("open", 1.0F).addActive("Sparkle", {{0.0F, false}, {0.5F, true}}));
    root.addComponent<Animator>(controller);

    harness.seconds(0.4);
    EXPECT_FALSE(sparkle.activeSelf()); // not a blend that crosses half way at 0.25 s
    // 0.6 s in all, past the key at 0.5 s.
    harness.seconds(0.2);
    EXPECT_TRUE(sparkle.activeSelf());
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerLoop) {
    auto controller = std::make_shared<AnimatorController>("rope");
    controller->addState("Swing",
                         AnimationClip("swing", 0.5F, true).addEvent(0.0F, "tick").addEvent(0.25F, "mid"));
    animated(controller);
    // With the frame run by animated() the clip is at about 1.92 s. Mid falls at 0.25, 0.75, 1.25
    // and 1.75, and the next tick would come at 2.0. The event at time 0 counts for the first pass
    // too.
    harness.seconds(1.9); // passes start at 0, 0.5, 1.0, 1.5

    EXPECT_EQ(receiver->count("tick"), 4);
    EXPECT_EQ(receiver->count("mid"), 4);
}

// Makes one frame span three passes of a 0.1 s loop.
struct LongFrameAnimatorTest : AnimatorTest {
    LongFrameAnimatorTest() : AnimatorTest(0.3F) {}
};

TEST_F(LongFrameAnimatorTest, AFrameLongerThanTheLoopFiresTheEventForEveryPass) {
    auto controller = std::make_shared<AnimatorController>("rope");
    controller->addState("Swing", AnimationClip("swing", 0.1F, true).addEvent(0.05F, "mid"));
    animated(controller);
    const long before = receiver->count("mid"); // the first frame is 0.3 s already
    // The setup frame covered mid at 0.05, 0.15 and 0.25 s; this one covers 0.35, 0.45 and 0.55 s,
    // which gives 3 and then 6.
    harness.frame();
    EXPECT_EQ(before, 3);
    EXPECT_EQ(receiver->count("mid"), 6);
}

TEST_F(AnimatorTest, StandsStillWhileInactiveOrTimeIsStoppedAndRestartsWhenShownAgain) {
    auto controller = std::make_shared<AnimatorController>("heart");
    controller->addState("Idle");
    controller->addState("Lost", AnimationClip("lost", 2.0F));
    controller->addAnyStateTransition("Lost").whenTrigger("anim");
    Animator& animator = animated(controller);
    animator.setTrigger("anim");
    harness.seconds(0.5);
    const float played = animator.stateTime();

    // Frames keep running at time scale 0 but carry no scaled time, so the state time must not
    // move at all.
    scene().clock().setTimeScale(0.0F);
    harness.seconds(0.5);
    EXPECT_FLOAT_EQ(animator.stateTime(), played);
    scene().clock().setTimeScale(1.0F);

    // With this set, switching the object off and on resumes the state at the time it had reached;
    // the 0.5 s spent inactive does not count.
    animator.keepStateOnDisable = true;
    animator.gameObject().setActive(false);
    harness.seconds(0.5);
    animator.gameObject().setActive(true);
    EXPECT_TRUE(animator.isInState("Lost"));
    EXPECT_FLOAT_EQ(animator.stateTime(), played);

    // Without it, the animator comes back in the controller's first state, and does so inside
    // setActive, before another frame runs.
    animator.keepStateOnDisable = false;
    animator.gameObject().setActive(false);
    // An inactive animator leaves the system's list at once instead of being skipped frame by
    // frame.
    EXPECT_EQ(scene().system<engine::AnimatorSystem>().count(), 0U);
    animator.gameObject().setActive(true);
    EXPECT_TRUE(animator.isInState("Idle"));
}

TEST_F(AnimatorTest, PropertyTracksWriteThroughTheRegisteredSetter) {
    struct Glow : engine::Component {
        float value = 0.0F;
    };
    // A float track finds its property by this string. Both functions dereference the component,
    // so the object at the track's path must carry a Glow.
    engine::AnimationProperties::registerFloat(
        "test.glow", [](const engine::GameObject& o) { return o.getComponent<Glow>()->value; },
        [](engine::GameObject& o, float v) { o.getComponent<Glow>()->value = v; });
    engine::GameObject& root = scene().createObject("sign");
    Glow& glow = root.addComponent<Glow>();
    auto controller = std::make_shared<AnimatorController>("sign");
    controller->addState("Pulse", AnimationClip("pulse", 1.0F)
                                      .addFloat("", "test.glow", {{0.0F, 0.0F}, {1.0F, 1.0F}})
                                      .addFloat("", "test.unregistered", {{0.0F, 0.0F}})
                                      .addLocalPosition("Missing/Child", {{0.0F, {1, 1, 1}}}));
    // Created before the animator, so that a message logged as early as when the component is
    // added is caught too.
    engine::test::LogCapture log;
    root.addComponent<Animator>(controller);

    harness.frames(30);
    EXPECT_NEAR(glow.value, 0.5F, 1e-3F);
    // Once over 30 frames, not once a frame; the tracks that cannot be bound also leave the glow
    // track working.
    EXPECT_EQ(log.count("no property \"test.unregistered\""), 1);
    EXPECT_EQ(log.count("no object at \"Missing/Child\""), 1);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedOnceAndIgnored) {
    auto controller = std::make_shared<AnimatorController>("menus");
    controller->addState("Idle");
    controller->addState("Start");
    // Parameters are not declared separately: this condition is what makes "start" known, and
    // known as a trigger.
    controller->addTransition("Idle", "Start").whenTrigger("start");
    Animator& animator = animated(controller);
    engine::test::LogCapture log;

    // Set twice to show that the same unknown name is logged a single time.
    animator.setTrigger("strat");
    animator.setTrigger("strat");
    animator.setBool("start", true);
    harness.frame();
    EXPECT_EQ(log.count("no parameter strat"), 1);
    EXPECT_EQ(log.count("start is a trigger, not a bool"), 1);
    EXPECT_TRUE(animator.isInState("Idle"));
}

} // namespace
