/*
 * Copies remote configuration values into the settings store and posts game events to the
 * ServiceHost. Init builds the remote service and CheckDependencies decides when it may be used;
 * SetDefaults then hands over the local defaults, publishes the values in force through
 * updateValues and starts a fetch. A successful fetch activates what arrived and runs updateValues
 * again, so the store and the wired callbacks can see two passes in one run. The remote pointer is
 * null until Init, and the configuration steps that dereference it must come after that call. The
 * event methods do not use it and work without Init.
 */
#include "game/services/QuilloAnalytics.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/services/ServiceHost.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/services/GameConfig.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace game {

namespace {

// Levels above this send only the general events. The last level with a name of its own is
// level_99, which keeps progressionName to two digits.
constexpr int lastIndexedLevel = 99;

// The rotation goes to the level loop as it came; it checks it itself.
constexpr const char* rotationKey = "mini_games";
constexpr const char* rotationDefault = "012345768";

// Every other remote value is a whole number copied into a store key, in the order they are applied.
struct RemoteNumber {
    const char* remoteKey;
    // Text rather than a number, because the defaults handed to the service are strings; it is
    // parsed on the same path as a fetched value.
    const char* defaultValue;
    // Not the same as the remote key in some rows: skipLevelRv, for instance, is stored as
    // skipLevel. Renaming one side must leave the other alone.
    const char* storeKey;
    bool refreshes;         // the screens re-read it whether or not the value parsed
    const char* rawLogLine; // null: the raw value is not logged
};

// Has to equal the remoteKey of a row below, since updateValues compares the two to decide when
// roomUnlockLevelStored is called.
constexpr std::string_view roomUnlockLevelKey = "level2Room";

// Both remoteDefaults and updateValues walk this table, so one new row gives a key its default and
// its copy in the store. The element count is written out and has to grow with the rows.
const std::array<RemoteNumber, 9> remoteNumbers{{
    {"OneTimeOffer", "5", "oneTimeOfferValue", false, nullptr},
    {"watchAndGet", "4", "watchAndGetValue", true, nullptr},
    // The kid room re-reads its saved state after this one, only when it parsed.
    {"level2Room", "25", "levelUnlockSecondRoom", false, nullptr},
    {"skipLevelRv", "0", "skipLevel", false, "Json start skip level "},
    {"smallChestRoom", "0", "smallChestRoom", false, "Json start smallChestRoom "},
    {"dailyJackpotRv", "0", "dailyJackpotRv", true, nullptr},
    {"keysOn", "1", "keysOn", true, nullptr},
    {"trainHearts", "1", "trainHearts", true, nullptr},
    {"pushNotifications", "0", "pushNotifications", false, nullptr},
}};

// A 32-bit signed decimal, white space around it and a leading sign allowed.
std::optional<int> parseInt32(std::string_view text) {
    // The cast matters: std::isspace is undefined for a negative char, which bytes of non-ASCII
    // text can be.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    // std::from_chars accepts a minus but no plus, so one plus is dropped here. It stays in front
    // of a minus, so that "+-5" is rejected instead of being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: " +12 " gives 12, while "12.0" and "12 3" stop early
    // and give nothing. A number outside 32 bits comes back as an error, not as a wrapped value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Remote text is cut and kept on one line.
std::string printable(const std::string& remote) {
    std::string text = engine::Log::cut(remote);
    for (char& c : text) {
        if (std::iscntrl(static_cast<unsigned char>(c)) != 0) {
            // Replaced one for one, so the length left by the cut does not change; a line break in
            // a remote value cannot start a log line of its own.
            c = '?';
        }
    }
    return text;
}

// Formats an optional service time for the log: an unset time reads "never", and 12.346 reads
// "12.35".
std::string seconds(std::optional<double> time) {
    if (!time) {
        return "never";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", *time);
    return buffer;
}

// True when the value parsed and went into the store.
bool applyNumber(const RemoteNumber& entry, const std::string& text, engine::SettingsStore& store) {
    if (entry.rawLogLine != nullptr) {
        engine::Log::line(entry.rawLogLine + printable(text));
    }
    if (const std::optional<int> number = parseInt32(text)) {
        // The store is written only on this path. If watchAndGet arrives as "4.5",
        // watchAndGetValue keeps what it held and the caller gets false.
        store.SetInt(entry.storeKey, *number);
        return true;
    }
    engine::Log::line(std::string("remote config: ") + entry.remoteKey + " value " +
                      engine::Log::quoted(text) + " is not a whole number; " + entry.storeKey +
                      " keeps its value");
    return false;
}

void logFetchFailure(const engine::ConfigInfo& info) {
    switch (info.lastFetchFailureReason) {
    case engine::FetchFailureReason::Error:
        engine::Log::line("Fetch failed for unknown reason");
        return;
    case engine::FetchFailureReason::Throttled:
        engine::Log::line("Fetch throttled until " + seconds(info.throttledEndTime));
        return;
    case engine::FetchFailureReason::Invalid:
        engine::Log::line("Invalid");
        return;
    }
}

} // namespace

QuilloAnalytics::QuilloAnalytics() = default;
QuilloAnalytics::~QuilloAnalytics() = default;

QuilloAnalytics& QuilloAnalytics::Instance() {
    return sceneInstance<QuilloAnalytics>("QuilloAnalytics");
}

void QuilloAnalytics::awake() {
    // A second instance removes its whole game object, not just this component; the one the scene
    // already knows stays.
    if (scene().instance<QuilloAnalytics>() != this) {
        scene().destroy(gameObject()); // one gateway per run
    }
    // The gateway lives as long as the run; this game has a single scene, so nothing else keeps it.
}

std::map<std::string, std::string> QuilloAnalytics::remoteDefaults() {
    std::map<std::string, std::string> defaults{{rotationKey, rotationDefault}};
    for (const RemoteNumber& entry : remoteNumbers) {
        // emplace leaves an existing key untouched, so if two rows shared a remote key the earlier
        // default would win.
        defaults.emplace(entry.remoteKey, entry.defaultValue);
    }
    return defaults;
}

std::filesystem::path QuilloAnalytics::dataFolder() const {
    const std::filesystem::path& configured = GameConfig::Instance().settings.dataFolder;
    // The configured folder wins; otherwise values are kept beside the settings file. The result
    // is empty when that file's path has no directory part, a case CheckDependencies handles.
    return configured.empty() ? scene().store().file().parent_path() : configured;
}

void QuilloAnalytics::Init() {
    // The pointer doubles as the started flag, so a repeated call neither replaces the service nor
    // fetches again.
    if (remote) {
        engine::Log::line("remote config: already started");
        return;
    }
    const GameSettings& settings = GameConfig::Instance().settings;
    // The clock is handed over here, which is why a replacement for wallClock has to be set before
    // Init. The service has to exist before CheckDependencies, which uses it at once.
    remote = std::make_unique<engine::RemoteConfigService>(
        engine::RemoteConfigService::Settings{.address = settings.remoteConfigUrl,
                                              .minimumFetchIntervalSeconds =
                                                  settings.remoteMinimumFetchIntervalSeconds,
                                              .dataFolder = dataFolder(),
                                              .http = {}},
        scene().system<engine::ServiceHost>().mainThread(), wallClock);
    CheckDependencies();
}

void QuilloAnalytics::CheckDependencies() {
    if (dataFolder().empty()) {
        // Kept in memory the service needs nothing more; activated values last for this run only.
        engine::Log::line("remote config: no data folder; fetched values last for this run only");
        // Set without asking the service, as there is no folder to check.
        dpStatus = engine::DependencyStatus::Available;
        SetDefaults();
        return;
    }
    // The usual case finishes in this call: an available service goes straight on to SetDefaults,
    // and the asynchronous repair below is used only for other statuses.
    dpStatus = remote->dependencyStatus();
    if (dpStatus == engine::DependencyStatus::Available) {
        SetDefaults();
        return;
    }
    // The service drops this completion if it is destroyed first, and it goes with this component.
    remote->checkAndFixDependenciesAsync([this](engine::DependencyStatus status) {
        dpStatus = status;
        if (status == engine::DependencyStatus::Available) {
            InitializeServices();
        } else {
            engine::Log::line("remote config: unavailable (" + std::string(engine::toString(status)) +
                              "); the store keeps its values");
        }
    });
}

void QuilloAnalytics::InitializeServices() {
    // Analytics collection needs no switching on: the event sink always collects.
    SetDefaults();
}

void QuilloAnalytics::SetDefaults() {
    // Defaults go in before the values are read, so the first pass has something to publish for a
    // key the server has never supplied. The fetch comes last and its completion repeats the pass.
    remote->setDefaultsAsync(remoteDefaults());
    updateValues();
    FetchDataAsync();
}

void QuilloAnalytics::updateValues() {
    const std::string rotation = value(rotationKey).asString();
    engine::Log::line("Fetch Quillo Value offline:  " + printable(rotation));
    // The callbacks are optional, and an unwired one is skipped; the rotation is not written to
    // the store here.
    if (rotationReceived) {
        rotationReceived(rotation);
    }
    engine::SettingsStore& store = scene().store();
    for (const RemoteNumber& entry : remoteNumbers) {
        // The store is written before either callback runs, so a listener that re-reads the key
        // finds the new number.
        const bool stored = applyNumber(entry, value(entry.remoteKey).asString(), store);
        if (stored && entry.remoteKey == roomUnlockLevelKey && roomUnlockLevelStored) {
            roomUnlockLevelStored();
        }
        // Does not depend on stored: a keysOn value that fails to parse still triggers a re-read,
        // which then finds the old number.
        if (entry.refreshes && switchStored) {
            switchStored(entry.storeKey);
        }
    }
}

void QuilloAnalytics::FetchDataAsync() {
    engine::Log::line("Fetching data...");
    // A cache expiration of zero: every fetch asks the server.
    remote->fetchAsync(0.0, [this](engine::TaskStatus task) { FetchComplete(task); });
}

void QuilloAnalytics::FetchComplete(engine::TaskStatus task) {
    engine::Log::line("fetch task " + std::string(engine::toString(task)));
    engine::Log::line(task == engine::TaskStatus::Completed ? "Fetch completed successfully"
                                                            : "Fetch encountered an error");
    // The task status is only logged; what happens next depends on the fetch status recorded in
    // the service's info.
    const engine::ConfigInfo& info = remote->info();
    engine::Log::line(engine::toString(info));
    switch (info.lastFetchStatus) {
    case engine::LastFetchStatus::Pending:
        engine::Log::line("Latest fetch call still pending");
        return;
    case engine::LastFetchStatus::Failure:
        logFetchFailure(info);
        return;
    case engine::LastFetchStatus::Success:
        engine::Log::line("remote data loaded and ready ( last fetch time " + seconds(info.fetchTime) +
                          "). ");
        isRemoteDataReady = true;
        // Activation has to precede updateValues, or the pass below would publish the values that
        // were in force before the fetch.
        remote->activateAsync(); // in force at once; saved for the next run in the background
        updateValues();
        return;
    case engine::LastFetchStatus::None:
        return;
    }
}

engine::ConfigValue QuilloAnalytics::value(const std::string& key) const {
    // Before Init this yields a default-constructed ConfigValue, so the public getters can be
    // called at any time.
    return remote ? remote->getValue(key) : engine::ConfigValue();
}

engine::ConfigValue QuilloAnalytics::loggedValue(const std::string& key) const {
    engine::ConfigValue found = value(key);
    engine::Log::line(key + " -> " + printable(found.asString()));
    return found;
}

std::string QuilloAnalytics::GetStringValue(const std::string& key) const {
    return value(key).asString();
}

bool QuilloAnalytics::GetBoolValue(const std::string& key) const {
    // Any non-zero number counts as true, so 2 and -1 do as well as 1.
    return loggedValue(key).asLong() != 0;
}

int QuilloAnalytics::GetIntValue(const std::string& key) const {
    return static_cast<int>(loggedValue(key).asLong());
}

float QuilloAnalytics::GetFloatValue(const std::string& key) const {
    return static_cast<float>(loggedValue(key).asDouble());
}

std::string QuilloAnalytics::progressionName(int level) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "level_%02d", level);
    return buffer;
}

void QuilloAnalytics::LogEvent(const std::string& name) {
    scene().system<engine::ServiceHost>().postEvent(engine::EventService::Analytics, "event", name);
}

void QuilloAnalytics::LogAttributionEvent(const std::string& token) {
    if (token.empty()) {
        return; // a missing or malformed token was reported at start-up
    }
    scene().system<engine::ServiceHost>().postEvent(engine::EventService::Attribution, "attribution", token);
}

void QuilloAnalytics::LogAttributionRevenueEvent(const std::string& token, double amount,
                                                 const std::string& currencyCode,
                                                 const std::string& transactionId) {
    // An empty token means the event is not configured, and the revenue is then dropped without a
    // log line.
    if (token.empty()) {
        return;
    }
    scene().system<engine::ServiceHost>().postEvent(
        engine::EventService::Attribution, "attribution", token,
        {{"revenue", amount}, {"currency", currencyCode}, {"transactionId", transactionId}});
}

void QuilloAnalytics::logProgression(const char* status, int level) {
    // Only the indexed part is skipped; the callers have already sent their general event.
    if (level > lastIndexedLevel) {
        return;
    }
    const std::string name = progressionName(level);
    // Level 7 with status "completed" posts the analytics event level_07_completed, then a
    // progression event whose status and level name stay separate.
    LogEvent(name + "_" + status);
    scene().system<engine::ServiceHost>().postEvent(engine::EventService::Progression, status, name);
}

void QuilloAnalytics::LogLevelStarted() {
    LogEvent("level_started");
}

void QuilloAnalytics::LogLevelFailed() {
    LogEvent("level_failed");
}

void QuilloAnalytics::LogLevelCompleted() {
    LogEvent("level_completed");
    LogAttributionEvent(GameConfig::Instance().settings.tokens.levelCompleted);
}

void QuilloAnalytics::LogLevelStartWithIndex(int level) {
    LogLevelStarted();
    logProgression("started", level);
}

void QuilloAnalytics::LogLevelFailedEventWithIndex(int level) {
    LogLevelFailed();
    logProgression("failed", level);
}

void QuilloAnalytics::LogLevelCompletedWithIndex(int level) {
    // Reaches the attribution event too, so a completed level 100 still reports its token although
    // it gets no indexed event.
    LogLevelCompleted();
    logProgression("completed", level);
}

} // namespace game
