/*
 * Runs the rewarded video service inside a harness scene and compares the notifications it raises,
 * in order, with expected text. The usual path is configure, set the key, start, run a frame,
 * load, wait out the latency, show and run another frame. The fixture's helpers walk that path and
 * then clear the record, so a test compares only what its own steps cause. Tests that need other
 * start conditions build a separate harness instead.
 */
#include "engine/services/AdMediationService.h"

#include "engine/core/GameObject.h"
#include "engine/services/ServiceHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

const std::string unit = "0123456789abcdef";
// A distinctive text, so that a plain substring search is enough to tell whether the key was
// written somewhere.
const std::string secretKey = "SecretKeyThatMustNeverShowUp";

// One scene with the stand-in, every notification written down in order.
class AdMediationServiceTest : public ::testing::Test {
protected:
    // All handlers write into one vector, so a single comparison checks the order across different
    // kinds of notification as well as their contents.
    AdMediationServiceTest() {
        ads.onInitialised.subscribe(
            [this](ConsentDialogState s) { seen.push_back("initialised " + str(s)); });
        ads.onLoaded.subscribe([this](const std::string& u) { seen.push_back("loaded " + u); });
        ads.onLoadFailed.subscribe(
            [this](const std::string& u, AdError e) { seen.push_back("load failed " + u + " " + str(e)); });
        ads.onDisplayFailed.subscribe([this](const std::string& u, AdError e) {
            seen.push_back("display failed " + u + " " + str(e));
        });
        ads.onDisplayed.subscribe([this](const std::string& u) { seen.push_back("displayed " + u); });
        ads.onClicked.subscribe([this](const std::string& u) { seen.push_back("clicked " + u); });
        ads.onClosed.subscribe([this](const std::string& u) { seen.push_back("closed " + u); });
        ads.onRewardEarned.subscribe([this](const std::string& u, const AdReward& r) {
            seen.push_back("reward " + u + " " + r.label + " " + std::to_string(r.amount));
        });
    }

    template <class T> static std::string str(T value) { return std::string(toString(value)); }

    // The frame lets the initialisation notice arrive, and clearing afterwards keeps it out of
    // what the tests compare.
    void startReady(AdMediationService::Settings settings = {}) {
        ads.configure(settings);
        ads.setSdkKey(secretKey);
        ads.start();
        harness.frame();
        seen.clear();
    }

    // Waits for readiness rather than a fixed time, so it works with different latencies.
    // ASSERT_TRUE returns from the enclosing function on failure, which is why this helper returns
    // void. The final clear drops the loaded and displayed lines.
    void loadAndShow() {
        ads.loadRewarded(unit);
        ASSERT_TRUE(harness.runUntil([&] { return ads.isReady(unit); }, 5.0));
        ads.showRewarded(unit);
        harness.frame();
        seen.clear();
    }

    // Taps are given in screen coordinates, so the point comes from the button's laid-out
    // rectangle and stays right if the panel's layout changes.
    static Vector2 centreOf(Button* button) {
        return button->gameObject().getComponent<RectTransform>()->screenRect().center();
    }

    testing_support::GameHarness harness{{.buildGame = false}};
    // This reference comes from the harness's scene, so the harness must be declared, and thus
    // built, before it.
    AdMediationService& ads = harness.scene().system<AdMediationService>();
    std::vector<std::string> seen;
};

TEST_F(AdMediationServiceTest, InitialisesOnceWithTheConsentStateAndTellsLateSubscribers) {
    ads.configure({.consentDialogState = ConsentDialogState::Applies});
    ads.start();
    ads.start();
    // start() does not finish the job itself: the service counts as initialised only after frames
    // have run, and the second start() must not add a second notice.
    EXPECT_FALSE(ads.initialised());
    harness.frames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"initialised applies"}));

    std::vector<ConsentDialogState> late;
    // Subscribing after the event has passed must still give an answer, with the same consent
    // state and exactly once.
    ads.whenInitialised([&](ConsentDialogState s) { late.push_back(s); });
    harness.frame();
    EXPECT_EQ(late, (std::vector<ConsentDialogState>{ConsentDialogState::Applies}));
}

TEST_F(AdMediationServiceTest, LoadTakesItsLatencyInUnscaledTime) {
    startReady({.loadLatencySeconds = 2.0});
    // With the time scale at 0 scaled time stands still, so the load can finish only if its
    // latency runs on unscaled time. After 1.9 s it is short of the 2.0 s latency, and the further
    // 0.2 s takes it to 2.1 s.
    harness.scene().clock().setTimeScale(0.0F);
    ads.loadRewarded(unit);
    ads.loadRewarded(unit); // a second request for the same unit is not a second video
    harness.seconds(1.9);
    EXPECT_FALSE(ads.isReady(unit));
    EXPECT_TRUE(seen.empty());
    harness.seconds(0.2);
    EXPECT_TRUE(ads.isReady(unit));
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded " + unit}));
}

TEST_F(AdMediationServiceTest, LoadFailures) {
    struct Case {
        const char* name;
        bool start;
        bool key;
        double fill;
        int scripted;
        std::string expected;
    };
    // Each row departs from a working setup in one field only, which ties the reported reason to
    // that field. The fill rates of 0.0 and 1.0 leave nothing to chance.
    const std::vector<Case> cases{
        {"before start", false, true, 1.0, 0, "load failed " + unit + " not initialised"},
        {"without key", true, false, 1.0, 0, "load failed " + unit + " no SDK key"},
        {"no fill", true, true, 0.0, 0, "load failed " + unit + " no fill"},
        {"scripted", true, true, 1.0, 1, "load failed " + unit + " scripted failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each row keeps the key, the started state and the scripted failures of
        // one row out of the next.
        testing_support::GameHarness h({.buildGame = false});
        AdMediationService& service = h.scene().system<AdMediationService>();
        std::vector<std::string> failures;
        service.onLoadFailed.subscribe(
            [&](const std::string& u, AdError e) { failures.push_back("load failed " + u + " " + str(e)); });
        service.configure({.loadLatencySeconds = 0.1, .fillRate = c.fill});
        service.failNextLoads(c.scripted);
        if (c.key) {
            service.setSdkKey(secretKey);
        }
        if (c.start) {
            service.start();
            h.frame();
        }
        service.loadRewarded(unit);
        // The wait of 0.5 s outlasts the 0.1 s latency, so refusals and failures that come only
        // after loading are both in by now.
        h.seconds(0.5);
        EXPECT_EQ(failures, (std::vector<std::string>{c.expected}));
        EXPECT_FALSE(service.isReady(unit));
    }
}

TEST_F(AdMediationServiceTest, RequestsWaitingForTheirAnswerDoNotStack) {
    struct Case {
        const char* name;
        bool key;
        double fill;
        std::string failure;
    };
    // One row is refused for a missing key and the other fails after a real load attempt. Both
    // must treat a request as pending until its failure has been reported.
    const std::vector<Case> cases{
        {"refused without key", false, 1.0, "load failed " + unit + " no SDK key"},
        {"no fill", true, 0.0, "load failed " + unit + " no fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::GameHarness h({.buildGame = false});
        AdMediationService& service = h.scene().system<AdMediationService>();
        int failures = 0;
        service.onLoadFailed.subscribe([&](const std::string& u, AdError e) {
            // Comparing inside the handler checks the reason of each failure, while the counter
            // checks how many there were.
            EXPECT_EQ("load failed " + u + " " + str(e), c.failure);
            ++failures;
        });
        service.configure({.loadLatencySeconds = 0.5, .fillRate = c.fill});
        if (c.key) {
            service.setSdkKey(secretKey);
        }
        service.start();
        h.frame();
        for (int i = 0; i < 10; ++i) {
            service.loadRewarded(unit);
        }
        // All ten requests were made without a frame in between, so they share one answer, and 1.0
        // s is well past the 0.5 s latency.
        h.seconds(1.0);
        EXPECT_EQ(failures, 1);
        service.loadRewarded(unit); // answered: the next request is a load of its own
        h.seconds(1.0);
        EXPECT_EQ(failures, 2);
    }
}

TEST_F(AdMediationServiceTest, AScriptedFailureTakesOnlyTheNextLoad) {
    startReady({.loadLatencySeconds = 0.1});
    ads.failNextLoads(1);
    ads.loadRewarded(unit);
    // The 0.3 s wait lets the first load be answered before the second is requested. Without it
    // the second request would merge into the pending one and no video would be loaded.
    harness.seconds(0.3);
    ads.loadRewarded(unit);
    harness.seconds(0.3);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"load failed " + unit + " scripted failure", "loaded " + unit}));
}

TEST_F(AdMediationServiceTest, ShowingWithoutAVideoOrWithAScriptedFailureOnlyReportsIt) {
    startReady({.loadLatencySeconds = 0.1});
    ads.showRewarded(unit);
    harness.frame();
    // The script affects the display only, so the load that follows still succeeds and the failure
    // appears at the show.
    ads.failNextDisplays(1);
    ads.loadRewarded(unit);
    harness.seconds(0.3);
    ads.showRewarded(unit);
    harness.frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"display failed " + unit + " no video ready", "loaded " + unit,
                                              "display failed " + unit + " scripted failure"}));
    EXPECT_FALSE(ads.isShowing());
    EXPECT_FALSE(ads.isReady(unit)); // the failed video is used up
}

TEST_F(AdMediationServiceTest, TheVideoCoversEverythingWithoutTouchingTheTimeScale) {
    startReady({.loadLatencySeconds = 0.1});
    Canvas& game = harness.scene().createObject("GameCanvas").addComponent<Canvas>();
    // A high order for a game canvas, to show that the video's canvas still sorts last, which is
    // where the topmost one is expected.
    game.sortOrder = 5000;
    harness.scene().clock().setTimeScale(0.5F);
    loadAndShow();
    UiSystem& ui = harness.scene().system<UiSystem>();
    const std::vector<Canvas*> canvases = ui.canvases();
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back()->sortOrder, AdMediationService::videoSortOrder);
    EXPECT_EQ(harness.scene().clock().timeScale(), 0.5F);
    // The centre and a point near a corner must both hit UI, so taps cannot pass through to the
    // game at either place.
    EXPECT_NE(ui.raycast(harness.screenCenter()), nullptr);
    EXPECT_NE(ui.raycast({10.0F, 10.0F}), nullptr);
    // While the countdown runs the player can skip but not close, since closing is what earns the
    // reward.
    EXPECT_TRUE(ads.videoPanel().skipButton()->gameObject().activeInHierarchy());
    EXPECT_FALSE(ads.videoPanel().closeButton()->gameObject().activeInHierarchy());
}

TEST_F(AdMediationServiceTest, ClosingAfterTheCountdownEarnsTheRewardThenCloses) {
    startReady({.loadLatencySeconds = 0.1});
    loadAndShow();
    harness.seconds(AdMediationService::videoSeconds + 0.1);
    Button* close = ads.videoPanel().closeButton();
    ASSERT_TRUE(close->gameObject().activeInHierarchy());
    // The end of the countdown alone raises nothing. The reward and the close both come from the
    // tap, in that order.
    EXPECT_TRUE(seen.empty());
    harness.tap(centreOf(close));
    EXPECT_EQ(seen, (std::vector<std::string>{"reward " + unit + " reward 1", "closed " + unit}));
    EXPECT_FALSE(ads.isShowing());
    // A panel left behind would go on catching the pointer after the video is gone.
    EXPECT_FALSE(harness.scene().system<UiSystem>().isPointerOverUI());
}

TEST_F(AdMediationServiceTest, SkippingDuringTheCountdownOnlyCloses) {
    startReady({.loadLatencySeconds = 0.1});
    loadAndShow();
    harness.seconds(2.0);
    harness.tap(centreOf(ads.videoPanel().skipButton()));
    // Waiting a whole video length after the skip shows that the abandoned countdown does not pay
    // out later.
    harness.seconds(AdMediationService::videoSeconds);
    EXPECT_EQ(seen, (std::vector<std::string>{"closed " + unit}));
}

TEST_F(AdMediationServiceTest, LearnMoreIsAClickAndTheVideoGoesOn) {
    startReady({.loadLatencySeconds = 0.1});
    loadAndShow();
    harness.tap(centreOf(ads.videoPanel().learnMoreButton()));
    EXPECT_EQ(seen, (std::vector<std::string>{"clicked " + unit}));
    EXPECT_TRUE(ads.isShowing());
}

TEST_F(AdMediationServiceTest, ASecondShowWhileOneIsOnScreenFails) {
    startReady({.loadLatencySeconds = 0.1});
    loadAndShow();
    // A unit can be loaded again while its earlier video is on screen. The refused show leaves the
    // new video ready, unlike a scripted display failure, which uses it up.
    ads.loadRewarded(unit);
    harness.seconds(0.3);
    ads.showRewarded(unit);
    harness.frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded " + unit,
                                              "display failed " + unit + " a video is already showing"}));
    EXPECT_TRUE(ads.isReady(unit));
}

TEST_F(AdMediationServiceTest, TheSdkKeyNeverReachesTheLogTheEventsOrTheDebugger) {
    test::LogCapture log;
    std::vector<std::string> events;
    // The log capture and this observer are in place before startReady() hands over the key, so
    // the key's own arrival is covered too. The fields are dumped whole, so a nested value would
    // also be found.
    harness.scene().system<ServiceHost>().setEventObserver(
        [&](EventService, std::string_view kind, std::string_view name, const nlohmann::json& fields) {
            events.push_back(std::string(kind) + std::string(name) + fields.dump());
        });
    startReady({.loadLatencySeconds = 0.1});
    loadAndShow();
    harness.seconds(AdMediationService::videoSeconds + 0.1);
    harness.tap(centreOf(ads.videoPanel().closeButton()));
    ads.showDebugger();
    harness.frame();
    ASSERT_TRUE(ads.debuggerPanel().isOpen());
    const std::string report = ads.debuggerPanel().reportText()->text();
    // Finding this line proves that the report was filled in. Without it the search for the key
    // below would also pass on an empty report.
    EXPECT_NE(report.find("SDK key: set"), std::string::npos);
    EXPECT_EQ(report.find(secretKey), std::string::npos);
    EXPECT_EQ(log.count(secretKey), 0);
    for (const std::string& e : events) {
        EXPECT_EQ(e.find(secretKey), std::string::npos);
    }
    harness.tap(centreOf(ads.debuggerPanel().closeButton()));
    EXPECT_FALSE(ads.debuggerPanel().isOpen());
}

} // namespace
} // namespace engine
