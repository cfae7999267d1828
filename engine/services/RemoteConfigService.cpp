/*
 * Keeps three sets of settings, namely defaults, fetched values and active values, and moves
 * remote values from a download to use in two steps. A fetch is answered from the cache, throttled
 * or refused on the main thread, or else downloaded on the worker; each outcome returns through
 * the main-thread queue to one place that updates the status record. Activation then copies the
 * fetched values into the active set and saves them through the worker. The maps and the record
 * are touched on the main thread alone, so they carry no lock, and worker jobs get copies of what
 * they need.
 */
#include "engine/services/RemoteConfigService.h"

#include "engine/log/Log.h"
#include "engine/services/ActivatedConfig.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/ConfigDocument.h"

#include <set>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {

// Carries a result to finishFetch(). The values count for Fetched alone and the error for Failed
// alone; Cached and Throttled need neither.
struct RemoteConfigService::FetchOutcome {
    enum class Kind { Fetched, Cached, Throttled, Failed };
    Kind kind = Kind::Failed;
    std::map<std::string, std::string> values;
    std::string error;
};

namespace {

// However many keys a document brings with a value of the wrong kind, they make one line.
void logSkippedKeys(const std::vector<std::string>& keys, std::string_view origin) {
    // Five skipped keys log their number, the first three names and an ellipsis; three keys are
    // all named.
    constexpr std::size_t named = 3;
    if (keys.empty()) {
        return;
    }
    std::string line = "remote config: " + std::string(origin) + " " +
                       (keys.size() == 1 ? "key " : std::to_string(keys.size()) + " keys ");
    for (std::size_t i = 0; i < keys.size() && i < named; ++i) {
        line += (i > 0 ? ", " : "") + Log::quoted(keys[i]);
    }
    line += keys.size() > named ? ", ... skipped" : " skipped";
    Log::line(line + ": value is not a string");
}

// The task runs on the main thread, and only if the service still exists by then.
void postIfAlive(MainThreadQueue& queue, std::weak_ptr<int> alive, std::function<void()> task) {
    queue.post([alive = std::move(alive), task = std::move(task)] {
        // The lock is released again before the task runs, so this protects the task only if the
        // service is also destroyed on the main thread.
        if (alive.lock()) {
            task();
        }
    });
}

// Hands a caller's completion to the main thread; an empty callback is not posted at all.
template <typename Callback, typename... Args>
void deliver(MainThreadQueue& queue, std::weak_ptr<int> alive, Callback done, Args... args) {
    // Calling an empty std::function throws, so the check comes before anything is queued.
    if (done) {
        postIfAlive(queue, std::move(alive), [done = std::move(done), args...] { done(args...); });
    }
}

bool isWritableFolder(const std::filesystem::path& folder) {
    // Asks for permission without touching the folder, which keeps dependencyStatus() free of side
    // effects.
    return ::access(folder.c_str(), W_OK) == 0;
}

// Creating and removing a file is the only sure test that the folder takes our writes.
bool probeWrite(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".remote_config_probe";
    // An empty string from write() means success.
    const bool written = AtomicFile::write(probe, "probe").empty();
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return written;
}

DependencyStatus folderStatus(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return DependencyStatus::UnavailableOther;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    // A missing path may set the error code as well, so this test must come before the general
    // error check or a missing folder would be reported as Other and never be created.
    if (status.type() == std::filesystem::file_type::not_found) {
        return DependencyStatus::UnavailableMissing;
    }
    if (error || status.type() != std::filesystem::file_type::directory) {
        return DependencyStatus::UnavailableOther;
    }
    return isWritableFolder(folder) ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

DependencyStatus fixFolder(const std::filesystem::path& folder) {
    if (folderStatus(folder) == DependencyStatus::UnavailableMissing) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            Log::line("remote config: cannot create the data folder: " + error.message());
        }
    }
    // The state is read afresh, so the answer reflects the folder as it now is, whether it was
    // just created, was there before or could not be made.
    const DependencyStatus status = folderStatus(folder);
    if (status == DependencyStatus::Available && !probeWrite(folder)) {
        return DependencyStatus::UnavailablePermission;
    }
    return status;
}

} // namespace

std::string_view toString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "available";
    case DependencyStatus::UnavailableMissing:
        return "unavailable: missing";
    case DependencyStatus::UnavailablePermission:
        return "unavailable: permission";
    case DependencyStatus::UnavailableOther:
        return "unavailable: other";
    }
    return "unknown";
}

std::string_view toString(TaskStatus status) {
    switch (status) {
    case TaskStatus::Completed:
        return "completed";
    case TaskStatus::Faulted:
        return "faulted";
    }
    return "unknown";
}

RemoteConfigService::FetchOutcome RemoteConfigService::failed(std::string error) {
    FetchOutcome outcome;
    outcome.kind = FetchOutcome::Kind::Failed;
    outcome.error = std::move(error);
    return outcome;
}

RemoteConfigService::FetchOutcome
RemoteConfigService::download(const HttpClient& http, const std::string& address, std::stop_token stop) {
    HttpClient::Result response = http.get(address, std::move(stop));
    if (!response.ok) {
        return failed(response.error);
    }
    ConfigDocument document = ConfigDocument::parse(response.body);
    // Logged before the error check, so a document refused for having no string values still names
    // its keys.
    logSkippedKeys(document.skippedKeys, "fetched");
    if (!document.error.empty()) {
        return failed("body refused: " + document.error);
    }
    FetchOutcome outcome;
    outcome.kind = FetchOutcome::Kind::Fetched;
    outcome.values = std::move(document.values);
    return outcome;
}

// http_ is built from settings_, not from the parameter, which has been moved from by then; this
// relies on settings_ being declared before http_.
RemoteConfigService::RemoteConfigService(Settings settings, MainThreadQueue& mainThread, ServiceClock clock)
    : settings_(std::move(settings)), mainThread_(mainThread), clock_(std::move(clock)),
      http_(settings_.http) {
    loadActivated();
}

// A job finishing during destruction may still queue its completion; alive_ is gone when the main
// thread reaches it, so it is dropped.
RemoteConfigService::~RemoteConfigService() = default;

std::filesystem::path RemoteConfigService::storePath() const {
    return settings_.dataFolder / fileName;
}

void RemoteConfigService::loadActivated() {
    if (settings_.dataFolder.empty()) {
        return;
    }
    const std::optional<std::string> text = AtomicFile::read(storePath());
    if (!text) {
        return; // first run: nothing activated yet
    }
    ActivatedConfig saved = ActivatedConfig::parse(*text);
    logSkippedKeys(saved.document.skippedKeys, "saved");
    if (!saved.document.error.empty()) {
        Log::line("remote config: saved values ignored: " + saved.document.error);
        return;
    }
    active_ = std::move(saved.document.values);
    // This copy drives the cache and throttle tests, while the one in info_ is for reporting; both
    // are set together here and in finishFetch().
    lastSuccessTime_ = saved.fetchTime;
    info_.fetchTime = saved.fetchTime;
}

DependencyStatus RemoteConfigService::dependencyStatus() const {
    return folderStatus(settings_.dataFolder);
}

void RemoteConfigService::checkAndFixDependenciesAsync(DependencyCallback done) {
    // The job captures a copy of the folder and a reference to the queue, not the service, so it
    // never reads members from the worker thread.
    worker_.post(
        [folder = settings_.dataFolder, &queue = mainThread_, alive = std::weak_ptr(alive_),
         done = std::move(done)](std::stop_token) { deliver(queue, alive, done, fixFolder(folder)); });
}

void RemoteConfigService::setDefaultsAsync(std::map<std::string, std::string> defaults, DoneCallback done) {
    defaults_ = std::move(defaults);
    deliver(mainThread_, alive_, std::move(done));
}

bool RemoteConfigService::youngerThan(double seconds, double now) const {
    if (!lastSuccessTime_) {
        return false;
    }
    const double age = now - *lastSuccessTime_;
    // With the last success at 1000 and a limit of 3600, a clock of 1600 gives age 600 and true,
    // while 900 gives -100 and false. A limit of zero is never met, so a zero cache expiration
    // skips the cache.
    return age >= 0.0 && age < seconds;
}

void RemoteConfigService::fetchAsync(double cacheExpirationSeconds, FetchCallback done) {
    const double now = clock_();
    FetchOutcome outcome;
    // One hour after a success, with the default 43200-second interval, an expiration of 7200 is
    // answered from the cache and an expiration of 0 is throttled.
    if (youngerThan(cacheExpirationSeconds, now)) {
        outcome.kind = FetchOutcome::Kind::Cached;
    } else if (youngerThan(settings_.minimumFetchIntervalSeconds, now)) {
        outcome.kind = FetchOutcome::Kind::Throttled;
    } else if (settings_.address.empty()) {
        outcome = failed("no address configured");
    } else {
        startFetch(std::move(done));
        return;
    }
    // Outcomes known at once are queued too, so the callback never runs inside fetchAsync() and
    // the status record changes later, in runPending().
    postIfAlive(mainThread_, alive_,
                [this, outcome = std::move(outcome), done = std::move(done)] { finishFetch(outcome, done); });
}

void RemoteConfigService::startFetch(FetchCallback done) {
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The download works on copies of the client and address; this is merely passed along for the
    // completion, which uses it after the alive check.
    worker_.post([http = http_, address = settings_.address, &queue = mainThread_,
                  alive = std::weak_ptr(alive_), this, done = std::move(done)](std::stop_token stop) {
        FetchOutcome outcome = download(http, address, std::move(stop));
        postIfAlive(queue, alive, [this, outcome = std::move(outcome), done] { finishFetch(outcome, done); });
    });
}

void RemoteConfigService::finishFetch(const FetchOutcome& outcome, const FetchCallback& done) {
    TaskStatus status = TaskStatus::Faulted;
    switch (outcome.kind) {
    case FetchOutcome::Kind::Fetched:
        fetched_ = outcome.values;
        fetchedUnactivated_ = true;
        // Age is counted from the moment the completion runs on the main thread, not from when the
        // request was sent.
        lastSuccessTime_ = clock_();
        info_.fetchTime = lastSuccessTime_;
        [[fallthrough]];
    // A cache hit records success but leaves the fetched values, the fetch time and the activation
    // flag as they were.
    case FetchOutcome::Kind::Cached:
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::Invalid;
        info_.failureDetail.clear();
        info_.throttledEndTime.reset();
        status = TaskStatus::Completed;
        break;
    case FetchOutcome::Kind::Throttled:
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        info_.failureDetail = "throttled";
        // The time is set here because Throttled is chosen only after youngerThan() found one, and
        // nothing clears it. A success at 1000 with an interval of 43200 gives 44200.
        info_.throttledEndTime = *lastSuccessTime_ + settings_.minimumFetchIntervalSeconds;
        break;
    // The last success time stays untouched, so a failure does not start a new throttle period,
    // and values fetched earlier can still be activated.
    case FetchOutcome::Kind::Failed:
        Log::line("remote config: fetch failed: " + outcome.error);
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        info_.failureDetail = outcome.error;
        break;
    }
    // Called last, so the handler sees the updated record and can activate the new values straight
    // away.
    if (done) {
        done(status);
    }
}

void RemoteConfigService::activateAsync(ActivateCallback done) {
    // Values loaded from an earlier run do not set this flag, so activating before a fetch
    // succeeds reports false.
    if (!fetchedUnactivated_) {
        deliver(mainThread_, alive_, std::move(done), false);
        return;
    }
    active_ = fetched_;
    fetchedUnactivated_ = false;
    if (settings_.dataFolder.empty()) {
        Log::line("remote config: no data folder, activated values last for this run only");
        deliver(mainThread_, alive_, std::move(done), true);
        return;
    }
    // The text is built here on the main thread, giving the worker a snapshot that later changes
    // to active_ cannot disturb.
    worker_.post([path = storePath(), text = ActivatedConfig::write(active_, lastSuccessTime_),
                  &queue = mainThread_, alive = std::weak_ptr(alive_),
                  done = std::move(done)](std::stop_token) {
        const std::string error = AtomicFile::write(path, text);
        if (!error.empty()) {
            Log::line("remote config: activated values not saved: " + error);
        }
        // A failed save still reports true, because the values are already in force for this run.
        deliver(queue, alive, done, true);
    });
}

ConfigValue RemoteConfigService::getValue(const std::string& key) const {
    // Presence decides, not content: an activated empty string still hides a default.
    if (const auto remote = active_.find(key); remote != active_.end()) {
        return ConfigValue(remote->second, ValueSource::Remote);
    }
    if (const auto local = defaults_.find(key); local != defaults_.end()) {
        return ConfigValue(local->second, ValueSource::Default);
    }
    return {};
}

std::vector<std::string> RemoteConfigService::getKeys() const {
    // The set merges and sorts: defaults b and a with active b and c give a, b, c.
    std::set<std::string> keys;
    for (const auto& entry : defaults_) {
        keys.insert(entry.first);
    }
    for (const auto& entry : active_) {
        keys.insert(entry.first);
    }
    return {keys.begin(), keys.end()};
}

} // namespace engine
