#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/services/RewardAdResult.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class AdMediationService;
class GameObject;
enum class AdError;
enum class ConsentDialogState;
} // namespace engine

namespace game {

// The game's single gateway to rewarded videos: starts the ad-mediation service once the player's
// consent is settled, keeps a video loaded, shows it on request and, when the reward is earned, pays
// the kind that was asked for last. Raises `canStart` once the service is ready (the loading screen
// waits for it).
class QuilloAds : public engine::Component {
public:
    static constexpr float reloadDelaySeconds = 3.0F;
    static constexpr float closeGdprDelaySeconds = 0.2F;
    static constexpr float rewardResultDelaySeconds = 1.0F;

    QuilloAds();
    static QuilloAds& Instance();

    void awake() override;
    void start() override;

    // Start-up: the first keeps the identifiers and starts the service; the second, on the first frame,
    // settles consent. Both act on the service's one initialised notification.
    void Init(const std::string& sdkKey, const std::string& rewardedAdUnitId);
    void Init();
    void AdSetupHandler();
    void ConsentHandler(engine::ConsentDialogState state);
    void initializeAds();

    bool IsRewardedAdReady() const;
    void LoadRewardedAd();
    void ShowRewardedAd();
    void ShowAdDebugger();
    void SetUserConsent(bool consent);
    void closeGDPR();
    void closeGdprPopUp();
    void privacyPolicy();

    // Reward kinds: each clears every flag and sets its own.
    void rewardTripleVideo();
    void rewardSecondChanceVideo();
    void rewardWatchAndGetVideo();
    void rewardOneTimeOfferVideo();
    void rewardChestVideo();
    void rewardSkipLevelVideo();
    void rewardSmallChestVideo();
    void rewardJackpotVideo();
    void setBoolsFalse();

    // 86 letters, digits, '-' or '_'.
    static bool wellFormedSdkKey(const std::string& key);
    // 16 hexadecimal digits.
    static bool wellFormedAdUnitId(const std::string& unitId);

    // Hooks of the facade; the game registers none.
    std::function<void(RewardAdResult)> RewardedAdResultCallBack;
    std::function<void()> PreRewardCallBack;
    std::function<void()> RewardedAdDisplayedCallBack;

    // What the reward kinds pay out: the features' operations, wired by the scene builder.
    std::function<void()> tripleRewardPaid;
    std::function<void()> secondChancePaid;
    std::function<void()> skipLevelPaid;
    std::function<void()> watchAndGetPaid;
    std::function<void()> oneTimeOfferPaid;
    std::function<void()> chestPaid;
    std::function<void()> smallChestPaid;
    std::function<void()> jackpotPaid;
    // A video closed or failed without earning its reward: whoever waits for it takes the player back.
    std::function<void()> videoNotPaid;

    std::string SdkKey;
    std::string RewardedAdUnitId;
    bool isRewardAvailable = false;
    bool rewardTripleBool = false;
    bool secondChanceBool = false;
    bool rewardWatchAndGetBool = false;
    bool rewardOneTimeOfferBool = false;
    bool rewardChestBool = false;
    bool rewardSkipLevel = false;
    bool rewardSmallChest = false;
    bool rewardJackpot = false;
    bool consentState = false;
    engine::Ref<engine::GameObject> gdprMenu;
    bool canStart = false;

private:
    engine::AdMediationService& service() const;
    void configureService();
    void startService();
    void registerRewardedHandlers();
    void scheduleReload();
    void reloadRewardedAd();
    void onLoaded();
    void onLoadFailed(engine::AdError error);
    void onDisplayFailed(engine::AdError error);
    void onDisplayed();
    void onClosed();
    void onRewardEarned();
    void payOut();
    engine::Routine RewardAsync();

    int gdprConsent = 0;
    bool handlersRegistered = false;
    bool reloadPending = false;
    std::optional<engine::AdError> loadFailure; // the reason last logged; cleared once a video loads
    int failedLoads = 0;
};

} // namespace game
