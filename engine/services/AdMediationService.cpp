/*
 * Simulates rewarded videos from loading to closing, with state changed at once and notifications
 * posted to the main-thread queue. A load waits in loading_ until onUpdate() finds it due, then
 * either puts its unit in ready_ or reports an error. Showing takes the unit out of ready_ and
 * fills showing_, which the countdown, clicks and closing depend on. start() has to run, and its
 * queued task too, before a load can succeed.
 */
#include "engine/services/AdMediationService.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/services/ServiceHost.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

namespace {
const AdReward videoReward{"reward", 1};
} // namespace

std::string_view toString(ConsentDialogState state) {
    switch (state) {
    case ConsentDialogState::Unknown:
        return "unknown";
    case ConsentDialogState::Applies:
        return "applies";
    case ConsentDialogState::DoesNotApply:
        return "does not apply";
    }
    return "unknown";
}

std::string_view toString(AdError error) {
    switch (error) {
    case AdError::NotInitialised:
        return "not initialised";
    case AdError::NoSdkKey:
        return "no SDK key";
    case AdError::NoFill:
        return "no fill";
    case AdError::NotReady:
        return "no video ready";
    case AdError::AlreadyShowing:
        return "a video is already showing";
    case AdError::Scripted:
        return "scripted failure";
    }
    return "unknown";
}

AdMediationService::AdMediationService(Scene& scene) : SceneSystem(scene, SystemOrder::Ads) {}

double AdMediationService::now() const {
    return scene().clock().unscaledTime();
}

void AdMediationService::deliver(std::function<void()> task) {
    // Handlers run from the queue and not inside the calling method, so they see its finished
    // state and may call the service again. The tasks capture this, so the service must outlive
    // them.
    scene().system<ServiceHost>().mainThread().post(std::move(task));
}

void AdMediationService::start() {
    if (started_) {
        return;
    }
    started_ = true;
    if (sdkKey_.empty()) {
        Log::line("ad mediation: started without an SDK key; rewarded videos will not load");
    }
    deliver([this] {
        // Set inside the task, so a load requested between start() and this point is still refused
        // as NotInitialised.
        initialised_ = true;
        onInitialised.notify(settings_.consentDialogState);
    });
}

void AdMediationService::whenInitialised(std::function<void(ConsentDialogState)> handler) {
    if (!handler) {
        return;
    }
    if (initialised_) {
        // A late handler is told once, through the queue like the others, with the state as it was
        // at this call.
        deliver([handler = std::move(handler), state = settings_.consentDialogState] { handler(state); });
    } else {
        onInitialised.subscribe(std::move(handler));
    }
}

void AdMediationService::setUserConsent(bool consent) {
    userConsent_ = consent;
}

bool AdMediationService::isReady(const std::string& unitId) const {
    return ready_.contains(unitId);
}

bool AdMediationService::isLoading(const std::string& unitId) const {
    return std::any_of(loading_.begin(), loading_.end(),
                       [&unitId](const PendingLoad& load) { return load.unitId == unitId; });
}

void AdMediationService::loadRewarded(const std::string& unitId) {
    if (isReady(unitId) || isLoading(unitId)) {
        return;
    }
    // The refusal is settled at the request, with missing initialisation ahead of a missing key.
    // Setting the key afterwards does not rescue a load already refused.
    const std::optional<AdError> refusal = !initialised_     ? std::optional(AdError::NotInitialised)
                                           : sdkKey_.empty() ? std::optional(AdError::NoSdkKey)
                                                             : std::nullopt;
    const double latency = refusal ? 0.0 : settings_.loadLatencySeconds;
    // With a latency of 1.0, a request at 3.0 is due at 4.0; a refused one is due at 3.0, the next
    // update.
    loading_.push_back({unitId, now() + latency, refusal});
}

bool AdMediationService::filled() {
    // A rate of 1.0 or more fills without drawing, which leaves the random sequence where it was.
    return settings_.fillRate >= 1.0 || static_cast<double>(fill_.value()) < settings_.fillRate;
}

std::optional<AdError> AdMediationService::loadError(const PendingLoad& load) {
    if (load.refusal) {
        return load.refusal; // takes neither a scripted failure nor a fill draw
    }
    // Scripted failures come before the fill draw, so they use up no random number.
    if (scriptedLoadFailures_ > 0) {
        --scriptedLoadFailures_;
        return AdError::Scripted;
    }
    return filled() ? std::nullopt : std::optional(AdError::NoFill);
}

void AdMediationService::finishLoad(const PendingLoad& load) {
    if (const std::optional<AdError> error = loadError(load)) {
        deliver([this, unitId = load.unitId, e = *error] { onLoadFailed.notify(unitId, e); });
        return;
    }
    // The unit is ready before onLoaded is posted, so a handler can show the video straight away.
    ready_.insert(load.unitId);
    deliver([this, unitId = load.unitId] { onLoaded.notify(unitId); });
}

void AdMediationService::failDisplay(const std::string& unitId, AdError error) {
    deliver([this, unitId, error] { onDisplayFailed.notify(unitId, error); });
}

void AdMediationService::showRewarded(const std::string& unitId) {
    if (showing_) {
        failDisplay(unitId, AdError::AlreadyShowing);
        return;
    }
    if (!isReady(unitId)) {
        failDisplay(unitId, AdError::NotReady);
        return;
    }
    ready_.erase(unitId); // a video is shown once
    if (scriptedDisplayFailures_ > 0) {
        // The video has already been taken from ready_, so a unit whose display fails this way
        // must be loaded again.
        --scriptedDisplayFailures_;
        failDisplay(unitId, AdError::Scripted);
        return;
    }
    showing_ = Showing{unitId, now()};
    video_.build(scene(), videoSortOrder, {[this] { closeVideo(); }, [this] { clickVideo(); }});
    video_.open(videoSeconds);
    deliver([this, unitId] { onDisplayed.notify(unitId); });
}

double AdMediationService::secondsLeft() const {
    // A video started at 10.0 has 3 seconds left at 12.0, and stays at 0 from 15.0 onwards.
    return showing_ ? std::max(0.0, static_cast<double>(videoSeconds) - (now() - showing_->startTime)) : 0.0;
}

void AdMediationService::closeVideo() {
    if (!showing_) {
        return;
    }
    // Must be read before showing_ is reset: with nothing showing, secondsLeft() returns 0 and a
    // skipped video would earn the reward.
    const bool watched = secondsLeft() <= 0.0;
    // Copied because the reset below destroys the string it comes from.
    const std::string unitId = showing_->unitId;
    showing_.reset();
    video_.close();
    if (watched) {
        deliver([this, unitId] { onRewardEarned.notify(unitId, videoReward); });
    }
    deliver([this, unitId] { onClosed.notify(unitId); });
}

void AdMediationService::clickVideo() {
    if (showing_) {
        deliver([this, unitId = showing_->unitId] { onClicked.notify(unitId); });
    }
}

void AdMediationService::onUpdate(float /*dt*/) {
    const double t = now();
    std::vector<PendingLoad> due;
    // Due loads leave loading_ before they are answered, so a handler told of a failure can
    // request the same unit again. They keep their request order, which decides which of them meet
    // the scripted failures.
    std::erase_if(loading_, [t, &due](const PendingLoad& load) {
        if (load.dueTime > t) {
            return false;
        }
        due.push_back(load);
        return true;
    });
    for (const PendingLoad& load : due) {
        finishLoad(load);
    }
    if (showing_) {
        video_.showSecondsLeft(static_cast<float>(secondsLeft()));
    }
}

std::string AdMediationService::report() const {
    char rates[96];
    // The rate is printed as a percentage, so 0.25 reads as 25%.
    std::snprintf(rates, sizeof rates, "load latency %.2f s, fill rate %.0f%%", settings_.loadLatencySeconds,
                  settings_.fillRate * 100.0);
    std::string text;
    // Tells only whether a key is present, keeping its text off the screen.
    text += std::string("SDK key: ") + (sdkKey_.empty() ? "missing" : "set") + "\n";
    text += std::string("initialised: ") + (initialised_ ? "yes" : "no") + "\n";
    text += "consent dialog: " + std::string(toString(settings_.consentDialogState)) + "\n";
    text += std::string("user consent: ") + (userConsent_ ? "given" : "not given") + "\n";
    text += std::string(rates) + "\n";
    text += "ready:";
    for (const std::string& unit : ready_) {
        text += " " + unit;
    }
    text += "\nloading:";
    for (const PendingLoad& load : loading_) {
        text += " " + load.unitId;
    }
    return text;
}

void AdMediationService::showDebugger() {
    debugger_.build(scene(), debuggerSortOrder);
    // The report is a snapshot: later loads appear only when the debugger is opened again.
    debugger_.open(report());
}

} // namespace engine
