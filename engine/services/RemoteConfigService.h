#pragma once

#include "engine/net/HttpClient.h"
#include "engine/services/ConfigInfo.h"
#include "engine/services/ConfigValue.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/ServiceClock.h"
#include "engine/services/WorkerThread.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether the data folder can hold the values the service keeps between runs.
enum class DependencyStatus {
    Available = 0,
    UnavailableMissing = 3,    // the data folder does not exist
    UnavailablePermission = 4, // the data folder cannot be written
    UnavailableOther = 7,      // no data folder configured, or it is not a folder
};

// How an asynchronous fetch ended; the status record tells why.
enum class TaskStatus {
    Completed,
    Faulted,
};

std::string_view toString(DependencyStatus status);
std::string_view toString(TaskStatus status);

// Local stand-in for a remote-configuration service: defaults, fetch over HTTP(S) from the configured
// address, activation, values kept between runs, a status record and throttling.
//
// Call every operation on the main thread. Network and file work runs on the service's own worker
// thread; every completion is posted to the MainThreadQueue and so runs inside its runPending().
// Completions still queued when the service is destroyed are dropped.
//
// The activated values are kept in the data folder with the time of the fetch they came from, read on
// the service's clock: a wall clock by default, so the minimum interval holds across runs. A fetch
// time ahead of the clock (the clock was set back) throttles nothing.
//
// Fetch rules, checked in this order when fetchAsync is called:
// - cache: the last successful fetch is younger than the cache expiration -> completes at once
//   with the values already fetched, without network;
// - throttle: the last successful fetch is younger than the minimum fetch interval -> fails as
//   throttled, without network;
// - otherwise the address is fetched.
// The document must be a JSON object of string values; entries with other values are skipped.
class RemoteConfigService {
public:
    struct Settings {
        std::string address; // http or https; empty means no remote source
        double minimumFetchIntervalSeconds = 12.0 * 60.0 * 60.0;
        std::filesystem::path dataFolder;
        HttpClient::Options http;
    };

    using DependencyCallback = std::function<void(DependencyStatus)>;
    using DoneCallback = std::function<void()>;
    using FetchCallback = std::function<void(TaskStatus)>;
    using ActivateCallback = std::function<void(bool activated)>;

    static constexpr std::string_view fileName = "remote_config.json";

    // Loads the values activated in an earlier run, so they are in force before any fetch.
    RemoteConfigService(Settings settings, MainThreadQueue& mainThread,
                        ServiceClock clock = wallServiceClock());
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;
    ~RemoteConfigService();

    // Answers at once from the state of the data folder.
    DependencyStatus dependencyStatus() const;
    // Creates the data folder when it is missing and proves it writable.
    void checkAndFixDependenciesAsync(DependencyCallback done);

    // Replaces the defaults; they are in force when this returns.
    void setDefaultsAsync(std::map<std::string, std::string> defaults, DoneCallback done = {});

    void fetchAsync(double cacheExpirationSeconds, FetchCallback done);

    // Makes the last fetched values the active ones at once and saves them, with their fetch time, for
    // the next run; the callback runs once they are saved. Reports false when nothing new was fetched
    // since the last activation.
    void activateAsync(ActivateCallback done = {});

    // The activated remote value, else the default, else an empty static value.
    ConfigValue getValue(const std::string& key) const;
    // Every key that has a default or an activated value, sorted.
    std::vector<std::string> getKeys() const;
    const ConfigInfo& info() const { return info_; }

private:
    struct FetchOutcome;

    static FetchOutcome failed(std::string error);
    // Runs on the worker thread.
    static FetchOutcome download(const HttpClient& http, const std::string& address, std::stop_token stop);

    std::filesystem::path storePath() const;
    void loadActivated();
    bool youngerThan(double seconds, double now) const;
    void startFetch(FetchCallback done);
    void finishFetch(const FetchOutcome& outcome, const FetchCallback& done);

    Settings settings_;
    MainThreadQueue& mainThread_;
    ServiceClock clock_;
    HttpClient http_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
    std::map<std::string, std::string> fetched_;
    bool fetchedUnactivated_ = false;
    std::optional<double> lastSuccessTime_;
    ConfigInfo info_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // queued completions hold it weakly
    WorkerThread worker_; // last: joined before the members its jobs were given are destroyed
};

} // namespace engine
