/*
 * Runs tweens in a real scene, frame by frame, and looks at the values they leave on an object and
 * at when their callbacks fire. Tweens are started through the static functions of Tween, advance
 * when the harness steps the scene, and are counted or looked up through the scene's TweenSystem.
 * The tests cover timing, easing, cancelling, delay, time scale, loops, restarting, tweens made
 * inside callbacks, and registered properties.
 */
#include "engine/fx/Tween.h"

#include "engine/anim/AnimationProperties.h"
#include "engine/core/Scene.h"
#include "engine/fx/TweenSystem.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Ease;
using engine::Tween;
using engine::Vector3;
using testing_support::GameHarness;

// The members are initialised in the order they are declared, and knob is created in the harness's
// scene, so harness has to stay first.
struct TweenTest : ::testing::Test {
    GameHarness harness{GameHarness::Options{.buildGame = false}};
    engine::GameObject& knob = harness.scene().createObject("knob");
    const double frame = 1.0 / 60.0;

    double now() { return harness.scene().clock().time(); }
    engine::TweenSystem& tweens() { return harness.scene().system<engine::TweenSystem>(); }
    void SetUp() override { harness.frame(); }
};

TEST_F(TweenTest, CompletesOnceOnTimeExactlyOnTheTarget) {
    std::vector<double> completed;
    const double began = now();
    Tween::moveLocal(knob, {10, 0, 0}, 0.5F).setOnComplete([&] { completed.push_back(now()); });

    harness.seconds(0.25);
    // The knob covers 20 units a second, or 0.33 a frame, so a tolerance of 0.2 leaves less than
    // one frame of error.
    EXPECT_NEAR(knob.transform().localPosition().x, 5.0F, 0.2F);
    harness.seconds(1.0);

    ASSERT_EQ(completed.size(), 1U);
    EXPECT_GE(completed[0] - began, 0.5 - 1e-6);
    EXPECT_LE(completed[0] - began, 0.5 + 2 * frame);
    // Compared exactly: the last update has to land on the target itself, not on a sum of small
    // steps.
    EXPECT_EQ(knob.transform().localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(tweens().count(), 0U);
}

TEST_F(TweenTest, EasingShapesTheWayAndOvershootIsKept) {
    float peak = 0.0F;
    // The callback receives the eased progress, not the elapsed share of time, which is why it can
    // go beyond 1. Clamping it would keep peak at 1.
    Tween::scale(knob, {2, 2, 2}, 0.5F).setEase(Ease::OutBack).setOnUpdate([&](float progress) {
        peak = std::max(peak, progress);
    });
    harness.seconds(1.0);
    EXPECT_GT(peak, 1.05F);
    EXPECT_EQ(knob.transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, ACancelledTweenStopsWhereItIsAndNeverCompletes) {
    int completions = 0;
    const int id = Tween::scale(knob, {3, 3, 3}, 1.0F).setOnComplete([&] { ++completions; }).id();
    const int self =
        Tween::value(knob, 0.0F, 1.0F, 1.0F, [](float) {}).setOnComplete([&] { ++completions; }).id();
    // The callback needs the tween's own id, which is known only once the tween exists, so it
    // replaces the empty one given above.
    tweens().find(self)->onUpdate = [self](float v) {
        if (v > 0.2F) {
            // Cancels while the system is in the middle of updating this very tween, so the entry
            // must not be pulled away under the running callback.
            Tween::cancel(self); // from its own update
        }
    };
    Tween::value(knob, 0.0F, 1.0F, 1.0F, [](float) {}).setTag("reward").setOnComplete([&] { ++completions; });
    Tween::value(knob, 0.0F, 1.0F, 1.0F, [](float) {}).setTag("reward").setOnComplete([&] { ++completions; });
    harness.seconds(0.5);

    EXPECT_TRUE(Tween::isTweening(id));
    EXPECT_TRUE(Tween::cancel(id));
    // Cancelling by tag returns how many tweens it stopped, here both of those tagged above.
    EXPECT_EQ(Tween::cancel("reward"), 2);
    EXPECT_FALSE(Tween::isTweening(id));
    EXPECT_FALSE(Tween::isTweening(self));
    const Vector3 stopped = knob.transform().localScale();
    // Long enough for any of the one-second tweens to have finished, had it survived its
    // cancellation.
    harness.seconds(1.0);

    EXPECT_EQ(completions, 0);
    EXPECT_EQ(knob.transform().localScale(), stopped);
    EXPECT_FALSE(Tween::cancel(id));
}

TEST_F(TweenTest, ATweenOnADestroyedObjectIsDroppedQuietly) {
    int completions = 0;
    Tween::move(knob, {0, 5, 0}, 1.0F).setOnComplete([&] { ++completions; });
    // This tween never touches the knob's transform, but naming the knob as its owner ties its
    // life to it, so it has to go as well.
    Tween::value(knob, 0.0F, 1.0F, 1.0F, [&](float) {}).setOnComplete([&] { ++completions; });
    harness.seconds(0.3);
    harness.scene().destroy(knob);
    harness.seconds(1.5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens().count(), 0U);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromWhereTheObjectIsThen) {
    Tween::moveLocal(knob, {10, 0, 0}, 0.5F).setDelay(0.5F);
    harness.seconds(0.25);
    knob.transform().setLocalPosition({4, 0, 0}); // moved by something else during the delay
    // 0.45 s have passed, still short of the 0.5 s delay, so the position set from outside must be
    // untouched.
    harness.seconds(0.2);
    EXPECT_EQ(knob.transform().localPosition(), Vector3(4, 0, 0));
    harness.seconds(0.3);
    // At 0.75 s the tween is halfway through its run. It starts from 4, where the knob stood when
    // the delay ended, giving 4 + 6 * 0.5 = 7; a start remembered from its creation would give 5.
    // The tolerance is two frames at 12 units a second.
    EXPECT_NEAR(knob.transform().localPosition().x, 4.0F + 6.0F * 0.5F, 0.4F);
    harness.seconds(0.5);
    EXPECT_EQ(knob.transform().localPosition(), Vector3(10, 0, 0));
}

TEST_F(TweenTest, StoppedTimeHoldsTweensBackUnlessTheyIgnoreIt) {
    float scaled = 0.0F;
    float real = 0.0F;
    Tween::value(0.0F, 1.0F, 0.5F, [&](float v) { scaled = v; });
    Tween::value(0.0F, 1.0F, 0.5F, [&](float v) { real = v; }).setIgnoreTimeScale();
    // Set before any frame runs, so the scaled tween gets no time at all.
    harness.scene().clock().setTimeScale(0.0F);
    harness.seconds(1.0);
    EXPECT_EQ(scaled, 0.0F);
    EXPECT_EQ(real, 1.0F);
}

TEST_F(TweenTest, LoopsRepeatOrSwingBackBeforeCompleting) {
    std::vector<double> done;
    const double began = now();
    Tween::value(knob, 0.0F, 1.0F, 0.2F, [](float) {}).setLoopCount(3).setOnComplete([&] {
        done.push_back(now());
    });
    // One ping-pong loop is a run out and a run back, so it takes 2 * 0.25 = 0.5 s and ends where
    // it began. It therefore completes before the tween above, although it was made later.
    Tween::moveLocal(knob, {0, 0, 8}, 0.25F).setLoopPingPong(1).setOnComplete([&] { done.push_back(now()); });
    // Without a count the loop has no end, and this tween is still alive after 1.4 s.
    const int forever = Tween::value(knob, 0.0F, 1.0F, 0.1F, [](float) {}).setLoopPingPong().id();
    harness.seconds(0.4);
    // At 0.4 s the knob is on its way back, at about 8 * (1 - 0.15 / 0.25) = 3.2.
    EXPECT_GT(knob.transform().localPosition().z, 0.0F);
    harness.seconds(1.0);

    ASSERT_EQ(done.size(), 2U);
    EXPECT_NEAR(done[0] - began, 0.5, 2 * frame); // the ping-pong: out and back
    EXPECT_NEAR(done[1] - began, 0.6, 2 * frame); // three runs of 0.2 s
    EXPECT_EQ(knob.transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(Tween::isTweening(forever));
}

TEST_F(TweenTest, AKeptTweenRestartsByTagFromItsStartValues) {
    int completions = 0;
    std::vector<float> seen;
    Tween::value(knob, 1.0F, 0.0F, 0.3F, [&](float v) { seen.push_back(v); })
        .setTag("cursor_highlight")
        .setAutoKill(false)
        .setOnComplete([&] { ++completions; });
    harness.seconds(0.5);
    EXPECT_EQ(completions, 1);
    // Keeping a finished tween does not make it count as running; it only stays where restart()
    // can find it by its tag.
    EXPECT_FALSE(Tween::isTweening("cursor_highlight"));

    // Emptied so that front() is the first value after the restart. One frame of progress would
    // already give about 0.94, so an exact 1 means the start value was delivered first.
    seen.clear();
    EXPECT_EQ(Tween::restart("cursor_highlight"), 1);
    EXPECT_TRUE(Tween::isTweening("cursor_highlight"));
    harness.seconds(0.5);
    EXPECT_EQ(completions, 2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 1.0F); // rewound at once
    EXPECT_EQ(seen.back(), 0.0F);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsAtTheNextPass) {
    float second = -1.0F;
    Tween::value(knob, 0.0F, 1.0F, 0.1F, [](float) {}).setOnComplete([&] {
        // The inner lambda refers to the test's own variable, not to a copy in the outer callback,
        // so it stays valid after that callback is gone. The -1 lies outside the tween's range and
        // shows that creating it does not run an update.
        Tween::value(knob, 0.0F, 1.0F, 0.1F, [&](float v) { second = v; });
        EXPECT_EQ(second, -1.0F);
    });
    harness.seconds(0.1);
    harness.frame();
    EXPECT_GT(second, 0.0F);
    harness.seconds(0.2);
    EXPECT_EQ(second, 1.0F);
}

TEST_F(TweenTest, PropertyTweensGoThroughTheRegistryAndKeepTimeWithoutIt) {
    struct Glow : engine::Component {
        float value = 0.25F;
    };
    // Both functions use the Glow component without checking for it, so the property may only be
    // tweened on an object that has one.
    engine::AnimationProperties::registerFloat(
        "test.tween.glow", [](const engine::GameObject& o) { return o.getComponent<Glow>()->value; },
        [](engine::GameObject& o, float v) { o.getComponent<Glow>()->value = v; });
    Glow& glow = knob.addComponent<Glow>();
    Tween::property(knob, "test.tween.glow", 0.75F, 0.5F);
    // Halfway from 0.25 to 0.75 is 0.5, whereas a start from 0 would give 0.375.
    harness.seconds(0.25);
    EXPECT_NEAR(glow.value, 0.5F, 0.02F); // from the value it had, not from 0

    engine::test::LogCapture log;
    bool completed = false;
    Tween::property(knob, "test.tween.unregistered", engine::Color::black(), 0.2F).setOnComplete([&] {
        completed = true;
    });
    harness.seconds(0.5);
    // The tween runs over many frames but reports the missing property once, and still completes
    // so that whatever waits for it goes on.
    EXPECT_EQ(log.count("no property \"test.tween.unregistered\""), 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(glow.value, 0.75F);
}

} // namespace
