/*
 * Connects the game to the ad mediation service and turns its callbacks into payouts, analytics
 * events and reloads. awake configures the service and stores the checked keys, then start begins
 * the consent step; both paths lead to one shared handler registration and a load. The caller
 * picks a reward kind through its method before showing an ad, and when the reward is earned the
 * first set flag selects the row of rewardRoutes to pay. isRewardAvailable carries that outcome to
 * onClosed and the delayed result callback.
 */
#include "game/services/QuilloAds.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/ServiceHost.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {

namespace {

constexpr std::size_t sdkKeyLength = 86;
constexpr std::size_t adUnitIdLength = 16;

// One row per reward kind, in the order the flags are checked.
struct RewardRoute {
    // Member pointers tie the table to no object: payOut applies `flag` and `payout` to the
    // gateway, and sendRouteEvents applies `token` to the settings' tokens.
    bool QuilloAds::*flag;
    const char* kind;
    std::function<void()> QuilloAds::*payout;
    std::string AttributionTokens::*token; // null: the kind sends no token
    const char* event;                     // null: the kind sends no analytics event
    bool eventBeforeToken;
};

// A new kind needs a row here, with the array size raised to match; the row is what makes payOut
// find its flag and setBoolsFalse clear it.
const std::array<RewardRoute, 8> rewardRoutes{{
    {&QuilloAds::rewardTripleBool, "triple", &QuilloAds::tripleRewardPaid, nullptr, nullptr, false},
    {&QuilloAds::secondChanceBool, "second chance", &QuilloAds::secondChancePaid,
     &AttributionTokens::secondChance, "rw_second_chance", true},
    {&QuilloAds::rewardWatchAndGetBool, "watch and get", &QuilloAds::watchAndGetPaid,
     &AttributionTokens::watchAndGet, nullptr, false},
    {&QuilloAds::rewardOneTimeOfferBool, "one-time offer", &QuilloAds::oneTimeOfferPaid,
     &AttributionTokens::oneTimeOffer, nullptr, false},
    {&QuilloAds::rewardChestBool, "chest", &QuilloAds::chestPaid, &AttributionTokens::chest, nullptr, false},
    {&QuilloAds::rewardSkipLevel, "skip level", &QuilloAds::skipLevelPaid, &AttributionTokens::skipLevel,
     "rw_skip_level", false},
    {&QuilloAds::rewardSmallChest, "small chest", &QuilloAds::smallChestPaid, &AttributionTokens::smallChest,
     "rw_small_chest_room", false},
    {&QuilloAds::rewardJackpot, "jackpot", &QuilloAds::jackpotPaid, &AttributionTokens::jackpot, "rw_jackpot",
     false},
}};

// Keeps each kind's sending order: second chance logs its event and then its token, skip level
// does the reverse, and triple, with neither, sends nothing.
void sendRouteEvents(const RewardRoute& route, QuilloAnalytics& analytics, const AttributionTokens& tokens) {
    const auto sendEvent = [&] {
        if (route.event != nullptr) {
            analytics.LogEvent(route.event);
        }
    };
    if (route.eventBeforeToken) {
        sendEvent();
    }
    if (route.token != nullptr) {
        analytics.LogAttributionEvent(tokens.*route.token);
    }
    if (!route.eventBeforeToken) {
        sendEvent();
    }
}

// Any text other than the two tested here becomes Unknown, which ConsentHandler answers by
// starting the ads without asking.
engine::ConsentDialogState consentDialogState(const std::string& setting) {
    if (setting == "applies") {
        return engine::ConsentDialogState::Applies;
    }
    return setting == "does_not_apply" ? engine::ConsentDialogState::DoesNotApply
                                       : engine::ConsentDialogState::Unknown;
}

} // namespace

// invoke finds these operations by name, so the strings must match those used in scheduleReload
// and closeGDPR.
QuilloAds::QuilloAds() {
    defineOperation("reloadRewardedAd", &QuilloAds::reloadRewardedAd);
    defineOperation("closeGdprPopUp", &QuilloAds::closeGdprPopUp);
}

QuilloAds& QuilloAds::Instance() {
    return sceneInstance<QuilloAds>("QuilloAds");
}

bool QuilloAds::wellFormedSdkKey(const std::string& key) {
    return key.size() == sdkKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
           });
}

bool QuilloAds::wellFormedAdUnitId(const std::string& unitId) {
    return unitId.size() == adUnitIdLength && std::all_of(unitId.begin(), unitId.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

engine::AdMediationService& QuilloAds::service() const {
    return scene().system<engine::AdMediationService>();
}

void QuilloAds::awake() {
    // A duplicate has to return before it reaches the service, or it would configure and
    // initialise it a second time.
    if (scene().instance<QuilloAds>() != this) {
        scene().destroy(gameObject()); // one gateway per run
        return;
    }
    // The gateway lives as long as the run; this game has a single scene, so nothing else keeps it.
    configureService();
    const GameSettings& settings = GameConfig::Instance().settings;
    Init(settings.adSdkKey, settings.rewardedAdUnitId);
}

void QuilloAds::start() {
    Init();
}

void QuilloAds::configureService() {
    const GameSettings& settings = GameConfig::Instance().settings;
    service().configure({.loadLatencySeconds = settings.adLoadLatencySeconds,
                         .fillRate = settings.adFillRate,
                         .consentDialogState = consentDialogState(settings.adConsentState)});
}

void QuilloAds::Init(const std::string& sdkKey, const std::string& rewardedAdUnitId) {
    // The key is a secret: its text never reaches a log line.
    SdkKey = wellFormedSdkKey(sdkKey) ? sdkKey : std::string();
    if (SdkKey.empty()) {
        engine::Log::line("ads: the SDK key is not 86 letters, digits, '-' or '_'; left unused");
    }
    // Empty marks a rejected id; LoadRewardedAd and IsRewardedAdReady test for that and leave the
    // service alone.
    RewardedAdUnitId = wellFormedAdUnitId(rewardedAdUnitId) ? rewardedAdUnitId : std::string();
    if (RewardedAdUnitId.empty()) {
        engine::Log::line("ads: the rewarded ad unit id is not 16 hexadecimal digits; left unused");
    }
    // The callback can outlive the gateway, so it captures a Ref and tests it instead of using a
    // bare this.
    const engine::Ref<QuilloAds> self(this);
    service().whenInitialised([self](engine::ConsentDialogState) {
        if (self) {
            self->AdSetupHandler();
        }
    });
    startService();
}

void QuilloAds::Init() {
    // Read before the callback is registered, so ConsentHandler sees the saved choice however soon
    // it runs.
    gdprConsent = scene().store().GetInt("gdprConsent", 0);
    const engine::Ref<QuilloAds> self(this);
    service().whenInitialised([self](engine::ConsentDialogState state) {
        if (self) {
            self->ConsentHandler(state);
        }
    });
    startService();
}

// Both Init overloads end here, and the key is handed over before each start. An empty key means
// the configured one was rejected, so none is passed on.
void QuilloAds::startService() {
    if (!SdkKey.empty()) {
        service().setSdkKey(SdkKey);
    }
    service().start();
}

void QuilloAds::AdSetupHandler() {
    registerRewardedHandlers();
    LoadRewardedAd();
}

// DoesNotApply grants consent and saves it. Applies goes ahead if an earlier choice was saved;
// otherwise it opens the menu, and initializeAds then waits for closeGdprPopUp. Unknown starts the
// ads without setting any consent.
void QuilloAds::ConsentHandler(engine::ConsentDialogState state) {
    switch (state) {
    case engine::ConsentDialogState::DoesNotApply:
        SetUserConsent(true);
        scene().store().SetInt("gdprConsent", 1);
        initializeAds();
        return;
    case engine::ConsentDialogState::Applies:
        if (gdprConsent != 0) {
            initializeAds();
        } else if (gdprMenu) {
            gdprMenu->setActive(true); // the player decides (closeGDPR)
        } else {
            // Without a menu nobody could ever decide: start without consent rather than wait for ever.
            engine::Log::line(
                "ads: consent applies but the scene has no consent menu; starting without consent");
            initializeAds();
        }
        return;
    case engine::ConsentDialogState::Unknown:
        initializeAds();
        return;
    }
    // Reached only for a value outside the three enumerators, which is treated like Unknown.
    initializeAds();
}

void QuilloAds::initializeAds() {
    canStart = true;
    registerRewardedHandlers();
    LoadRewardedAd();
}

void QuilloAds::registerRewardedHandlers() {
    // AdSetupHandler and initializeAds both come here. Without this check each event would be
    // handled twice, and one earned reward would be paid twice.
    if (handlersRegistered) {
        return;
    }
    handlersRegistered = true;
    const engine::Ref<QuilloAds> self(this);
    engine::AdMediationService& ads = service();
    // These handlers ignore the unit id they are given, because the gateway loads and shows a
    // single unit.
    ads.onLoaded.subscribe([self](const std::string&) {
        if (self) {
            self->onLoaded();
        }
    });
    ads.onLoadFailed.subscribe([self](const std::string&, engine::AdError error) {
        if (self) {
            self->onLoadFailed(error);
        }
    });
    ads.onDisplayFailed.subscribe([self](const std::string&, engine::AdError error) {
        if (self) {
            self->onDisplayFailed(error);
        }
    });
    ads.onDisplayed.subscribe([self](const std::string&) {
        if (self) {
            self->onDisplayed();
        }
    });
    ads.onClosed.subscribe([self](const std::string&) {
        if (self) {
            self->onClosed();
        }
    });
    ads.onRewardEarned.subscribe([self](const std::string&, const engine::AdReward&) {
        if (self) {
            self->onRewardEarned();
        }
    });
}

bool QuilloAds::IsRewardedAdReady() const {
    return !RewardedAdUnitId.empty() && service().isReady(RewardedAdUnitId);
}

void QuilloAds::LoadRewardedAd() {
    if (!RewardedAdUnitId.empty()) { // a malformed unit id was reported at start-up
        service().loadRewarded(RewardedAdUnitId);
    }
}

void QuilloAds::ShowRewardedAd() {
    service().showRewarded(RewardedAdUnitId);
    LoadRewardedAd();
    // Backs the immediate load request with a delayed one, unless one is already waiting.
    scheduleReload();
}

// One delayed load at a time, whoever asks for it: each failure asking for its own would start a
// chain of retries that never ends while the loads keep failing.
void QuilloAds::scheduleReload() {
    if (reloadPending) {
        return;
    }
    reloadPending = true;
    invoke("reloadRewardedAd", reloadDelaySeconds);
}

void QuilloAds::reloadRewardedAd() {
    // Cleared before the load: if the load reported a failure during the call, scheduleReload
    // would otherwise find the flag still set and queue no retry.
    reloadPending = false;
    LoadRewardedAd();
}

void QuilloAds::ShowAdDebugger() {
    service().showDebugger();
}

void QuilloAds::SetUserConsent(bool consent) {
    service().setUserConsent(consent);
}

// The consent toggle is read only after the delay, in closeGdprPopUp, so a change made in the
// meantime still counts.
void QuilloAds::closeGDPR() {
    invoke("closeGdprPopUp", closeGdprDelaySeconds);
}

void QuilloAds::closeGdprPopUp() {
    if (!consentState) {
        return; // the menu stays until the toggle is on
    }
    if (gdprMenu) {
        gdprMenu->setActive(false);
    }
    // The saved 1 is what Init reads in the next run, letting ConsentHandler skip the menu.
    scene().store().SetInt("gdprConsent", 1);
    SetUserConsent(true);
    initializeAds();
}

void QuilloAds::privacyPolicy() {
    scene().system<engine::ServiceHost>().openUrl(GameConfig::Instance().settings.privacyPolicyUrl);
}

// Logs only a recovery, such as a load that succeeds after 3 failures. Resetting the reason lets
// the same error be logged again if it returns later.
void QuilloAds::onLoaded() {
    if (loadFailure) {
        engine::Log::line("ads: rewarded video loaded after " + std::to_string(failedLoads) +
                          " failed loads");
    }
    loadFailure.reset();
    failedLoads = 0;
}

// Every failure is counted, but only a change of reason is logged: the reasons A, A, B give two
// lines and a count of 3. The first failure differs from the empty optional, so it is logged too.
void QuilloAds::onLoadFailed(engine::AdError error) {
    ++failedLoads;
    // Said once per reason: a bad SDK key fails every few seconds for the whole run.
    if (loadFailure != error) {
        loadFailure = error;
        engine::Log::line("ads: rewarded video failed to load (" + std::string(engine::toString(error)) +
                          "); retrying every 3 s");
    }
    scheduleReload();
}

// No ad was shown, so the result is reported at once, without the delay that RewardAsync applies
// after a close.
void QuilloAds::onDisplayFailed(engine::AdError error) {
    engine::Log::line("ads: rewarded video not shown (" + std::string(engine::toString(error)) + ")");
    if (RewardedAdResultCallBack) {
        RewardedAdResultCallBack(RewardAdResult::Failed);
    }
    if (videoNotPaid) {
        videoNotPaid();
    }
    LoadRewardedAd();
}

void QuilloAds::onDisplayed() {
    // Drops the previous ad's outcome. This relies on the displayed event coming before the reward
    // event, which sets the flag again.
    isRewardAvailable = false;
    if (RewardedAdDisplayedCallBack) {
        RewardedAdDisplayedCallBack();
    }
}

void QuilloAds::onClosed() {
    startRoutine(RewardAsync());
    // With no reward earned by now, videoNotPaid runs immediately, while the result callback still
    // waits in RewardAsync.
    if (!isRewardAvailable && videoNotPaid) {
        videoNotPaid();
    }
    LoadRewardedAd();
}

engine::Routine QuilloAds::RewardAsync() {
    if (PreRewardCallBack) {
        PreRewardCallBack();
    }
    co_await engine::WaitForSeconds{rewardResultDelaySeconds};
    if (RewardedAdResultCallBack) {
        // The flag is read after the wait, so a reward event arriving during the delay is still
        // reported as Reward.
        RewardedAdResultCallBack(isRewardAvailable ? RewardAdResult::Reward : RewardAdResult::Skipped);
    }
}

void QuilloAds::onRewardEarned() {
    isRewardAvailable = true;
    QuilloAnalytics& analytics = QuilloAnalytics::Instance();
    // This token and the event below go out for every earned reward, even if no kind was chosen;
    // payOut then adds those of the kind.
    analytics.LogAttributionEvent(GameConfig::Instance().settings.tokens.rewardedImpression);
    analytics.LogEvent("rw_impression");
    payOut();
    scene().system<engine::ServiceHost>().postEvent(
        engine::EventService::Progression, "ad", "show",
        {{"adType", "rewarded_video"}, {"placement", "rewardedVideo"}, {"adUnitId", RewardedAdUnitId}});
}

// Pays the first row whose flag is set. The flag stays set afterwards, until the next choice of a
// kind clears it.
void QuilloAds::payOut() {
    const auto route = std::find_if(rewardRoutes.begin(), rewardRoutes.end(),
                                    [this](const RewardRoute& r) { return this->*r.flag; });
    if (route == rewardRoutes.end()) {
        return; // no kind was asked for
    }
    if (this->*route->payout) {
        (this->*route->payout)();
    } else {
        engine::Log::line(std::string("reward ") + route->kind + ": no payout wired");
    }
    // Runs after the payout, and also when no payout is wired.
    sendRouteEvents(*route, QuilloAnalytics::Instance(), GameConfig::Instance().settings.tokens);
}

// Goes through the table instead of naming the flags, so any kind that has a row is covered.
void QuilloAds::setBoolsFalse() {
    for (const RewardRoute& route : rewardRoutes) {
        this->*route.flag = false;
    }
}

// This method and the ones below each leave exactly one flag set. They must run before the reward
// is earned, since payOut reads the flags at that moment.
void QuilloAds::rewardTripleVideo() {
    setBoolsFalse();
    rewardTripleBool = true;
}
void QuilloAds::rewardSecondChanceVideo() {
    setBoolsFalse();
    secondChanceBool = true;
}
void QuilloAds::rewardWatchAndGetVideo() {
    setBoolsFalse();
    rewardWatchAndGetBool = true;
}
void QuilloAds::rewardOneTimeOfferVideo() {
    setBoolsFalse();
    rewardOneTimeOfferBool = true;
}
void QuilloAds::rewardChestVideo() {
    setBoolsFalse();
    rewardChestBool = true;
}
void QuilloAds::rewardSkipLevelVideo() {
    setBoolsFalse();
    rewardSkipLevel = true;
}
void QuilloAds::rewardSmallChestVideo() {
    setBoolsFalse();
    rewardSmallChest = true;
}
// Jackpot has the last row, so the clearing matters most here: with the chest flag still set from
// an earlier ad, payOut would stop at the chest row and pay that instead.
void QuilloAds::rewardJackpotVideo() {
    setBoolsFalse();
    rewardJackpot = true;
}

} // namespace game
