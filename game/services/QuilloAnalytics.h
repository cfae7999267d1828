#pragma once

#include "engine/core/Component.h"
#include "engine/services/ConfigValue.h"
#include "engine/services/RemoteConfigService.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// The game's gateway to the remote configuration, analytics, progression-analytics and attribution
// services. Remote values are copied into store keys that the features read; nothing reads the service.
class QuilloAnalytics : public engine::Component {
public:
    QuilloAnalytics();
    ~QuilloAnalytics() override;
    static QuilloAnalytics& Instance();

    void awake() override;

    // Remote configuration: Init runs once per run (AdsInit). The other steps follow on their own;
    // updateValues may be re-run at any time.
    void Init();
    void CheckDependencies();
    void InitializeServices();
    void SetDefaults();
    void updateValues();
    void FetchDataAsync();
    void FetchComplete(engine::TaskStatus task);

    // The service's current values (not the store's), logged as "key -> value" by the typed ones.
    std::string GetStringValue(const std::string& key) const;
    bool GetBoolValue(const std::string& key) const;
    int GetIntValue(const std::string& key) const;
    float GetFloatValue(const std::string& key) const;

    // The remote keys and their local defaults.
    static std::map<std::string, std::string> remoteDefaults();

    // Where the remote values go, wired by the scene builder: the rotation string as it came, and the
    // store key of a feature switch the screens must re-read.
    std::function<void(const std::string& rotation)> rotationReceived;
    std::function<void(std::string_view storeKey)> switchStored;
    // The room-2 unlock level arrived (only when it parsed): the kid room reloads its saved state.
    std::function<void()> roomUnlockLevelStored;

    void LogEvent(const std::string& name);
    void LogAttributionEvent(const std::string& token);
    void LogAttributionRevenueEvent(const std::string& token, double amount, const std::string& currencyCode,
                                    const std::string& transactionId);
    void LogLevelStartWithIndex(int level);
    void LogLevelFailedEventWithIndex(int level);
    void LogLevelCompletedWithIndex(int level);
    void LogLevelStarted();
    void LogLevelFailed();
    void LogLevelCompleted();

    // "level_" followed by the level in two digits: level 7 gives level_07.
    static std::string progressionName(int level);

    // The remote configuration's clock: the wall clock, so its throttle outlives the run. Tests set
    // their own before Init.
    engine::ServiceClock wallClock = engine::wallServiceClock();

    engine::DependencyStatus dpStatus = engine::DependencyStatus::UnavailableOther;
    bool isRemoteDataReady = false;

private:
    void logProgression(const char* status, int level);
    std::filesystem::path dataFolder() const;
    engine::ConfigValue value(const std::string& key) const;
    engine::ConfigValue loggedValue(const std::string& key) const;

    std::unique_ptr<engine::RemoteConfigService> remote;
};

} // namespace game
