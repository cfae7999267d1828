#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/math/Random.h"
#include "engine/services/AdDebuggerPanel.h"
#include "engine/services/Notification.h"
#include "engine/services/RewardedVideoPanel.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether the player must be asked for consent before personalised ads, as the service found it.
enum class ConsentDialogState {
    Unknown = 0,
    Applies = 1,
    DoesNotApply = 2,
};

// Why a load or a display failed.
enum class AdError {
    NotInitialised, // loaded before the initialised notification
    NoSdkKey,       // started without an SDK key
    NoFill,         // the fill-rate draw found no video
    NotReady,       // shown with no video loaded for the unit
    AlreadyShowing, // shown while a video is on screen
    Scripted,       // a failure a test asked for
};

std::string_view toString(ConsentDialogState state);
std::string_view toString(AdError error);

struct AdReward {
    std::string label;
    int amount = 0;
};

// Local stand-in for an ad-mediation SDK with rewarded videos, reached as scene.system<AdMediationService>().
//
// Every notification is delivered on the main thread through ServiceHost's MainThreadQueue, so it runs in
// the update phase of the frame it was raised in, or of the next one. Loading takes a latency counted on
// the scene clock's unscaled time, so a headless run is the same for every seed and time scale. Whether a
// load is filled is drawn from the service's own random source, so ads never shift the game's draws.
//
// Showing a video opens a full-screen panel on its own canvas above every other one: a countdown of
// videoSeconds, a small skip "x" from the start and a close button once the countdown is over. Closing
// after the countdown earns the reward (reward earned, then closed); skipping before it only closes.
// The game's time scale is left alone: the game keeps running under the panel, which stops every
// pointer press from reaching it.
//
// The SDK key is kept only in memory: it is never logged nor sent to the event file.
class AdMediationService : public SceneSystem {
public:
    struct Settings {
        double loadLatencySeconds = 1.0;
        double fillRate = 1.0; // share of loads that find a video, 0..1
        ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    };

    static constexpr float videoSeconds = 5.0F;
    static constexpr int videoSortOrder = std::numeric_limits<int>::max();
    static constexpr int debuggerSortOrder = videoSortOrder - 1;
    static constexpr std::uint64_t fillSeed = 0x5eed0ad5;

    explicit AdMediationService(Scene& scene);

    void configure(const Settings& settings) { settings_ = settings; }
    // Tests script failures: the next `count` loads (or displays) fail whatever the fill rate.
    void failNextLoads(int count) { scriptedLoadFailures_ = count; }
    void failNextDisplays(int count) { scriptedDisplayFailures_ = count; }

    void setSdkKey(std::string key) { sdkKey_ = std::move(key); }
    // Starts once; the initialised notification follows through the queue. Later calls do nothing.
    void start();
    bool initialised() const { return initialised_; }
    // Like subscribing to onInitialised, but a handler that comes after the initialisation is told too.
    void whenInitialised(std::function<void(ConsentDialogState)> handler);

    void setUserConsent(bool consent);
    bool hasUserConsent() const { return userConsent_; }

    // One load per unit at a time: a unit that has a video, or waits for the answer to a load (a
    // refused one too), is left alone, so repeated requests never stack up answers.
    void loadRewarded(const std::string& unitId);
    bool isReady(const std::string& unitId) const;
    void showRewarded(const std::string& unitId);
    bool isShowing() const { return showing_.has_value(); }
    void showDebugger();

    // The video panel's controls, for players and tests.
    const RewardedVideoPanel& videoPanel() const { return video_; }
    const AdDebuggerPanel& debuggerPanel() const { return debugger_; }

    Notification<ConsentDialogState> onInitialised;
    Notification<std::string> onLoaded;
    Notification<std::string, AdError> onLoadFailed;
    Notification<std::string, AdError> onDisplayFailed;
    Notification<std::string> onDisplayed;
    Notification<std::string> onClicked;
    Notification<std::string> onClosed;
    Notification<std::string, AdReward> onRewardEarned;

    void onUpdate(float dt) override;

private:
    struct PendingLoad {
        std::string unitId;
        double dueTime = 0.0;
        std::optional<AdError> refusal; // refused when asked; answered at the next update
    };
    struct Showing {
        std::string unitId;
        double startTime = 0.0;
    };

    double now() const;
    void deliver(std::function<void()> task);
    std::optional<AdError> loadError(const PendingLoad& load);
    void finishLoad(const PendingLoad& load);
    bool filled();
    bool isLoading(const std::string& unitId) const;
    void failDisplay(const std::string& unitId, AdError error);
    double secondsLeft() const;
    void closeVideo();
    void clickVideo();
    std::string report() const;

    Settings settings_;
    Random fill_{fillSeed};
    std::string sdkKey_;
    bool started_ = false;
    bool initialised_ = false;
    bool userConsent_ = false;
    int scriptedLoadFailures_ = 0;
    int scriptedDisplayFailures_ = 0;
    std::vector<PendingLoad> loading_;
    std::set<std::string> ready_;
    std::optional<Showing> showing_;
    RewardedVideoPanel video_;
    AdDebuggerPanel debugger_;
};

} // namespace engine
