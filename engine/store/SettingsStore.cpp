/*
 * Serves settings from a map in memory and passes each change on to an SQLite database. Opening
 * ends in one of three states: attached to a database, detached from a file that cannot be written
 * now, or with no database at all. A setter updates the map first and then tries to save; a key
 * whose save fails waits in unsaved_, and its value is looked up in the map when it is written
 * later. Retries have no timer: they run inside a later change or in the destructor.
 */
#include "engine/store/SettingsStore.h"

#include "engine/log/Log.h"
#include "engine/store/MoveAside.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace engine {

std::unique_ptr<SettingsStore> SettingsStore::open(const std::filesystem::path& dataDir) {
    std::error_code error;
    // An absolute path can never be taken for one of SQLite's special names.
    const std::filesystem::path folder = std::filesystem::absolute(dataDir, error);
    if (!error) {
        std::filesystem::create_directories(folder, error);
    }
    if (error) {
        Log::line("settings: cannot create the data folder " + dataDir.string() + " (" + error.message() +
                  "); keeping settings in memory only");
        return inMemory();
    }
    return openFile(folder / "settings.db");
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
    SettingsDatabase::Opened opened = SettingsDatabase::openInMemory();
    // Even without a database the store works: the constructor takes the null pointer, and save()
    // returns early when it finds none.
    if (!opened.database) {
        Log::line("settings: cannot open an in-memory database (" + opened.reason +
                  "); keeping settings in a map");
    }
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(opened), {}));
}

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::filesystem::path& file) {
    SettingsDatabase::Opened opened = SettingsDatabase::openFile(file);
    if (opened.database) {
        return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(opened), file));
    }
    std::error_code ignored;
    const auto status = std::filesystem::symlink_status(file, ignored);
    // A folder in the file's place holds no progress: it goes aside like a damaged file.
    const bool damaged =
        opened.problem == SettingsDatabase::Problem::damaged || std::filesystem::is_directory(status);
    // Only something that exists can be moved aside. Because symlink_status does not follow links,
    // a dangling link counts as existing, while a status that cannot be read counts as absent and
    // leads to the cautious branch.
    if (!damaged || !std::filesystem::exists(status)) {
        return keepUnwritableFile(file, opened.reason);
    }
    return replaceBadFile(file, opened.reason);
}

// Nothing says the file is damaged: it stays where it is, its values are read if they can be, and the
// game plays on in memory while the file is tried again now and then.
std::unique_ptr<SettingsStore> SettingsStore::keepUnwritableFile(const std::filesystem::path& file,
                                                                 const std::string& reason) {
    SettingsDatabase::Opened read = SettingsDatabase::readFile(file);
    Log::line("settings: " + file.string() + " cannot be written now (" + reason + "); " +
              (read.problem == SettingsDatabase::Problem::none
                   ? "read its " + std::to_string(read.rows.size()) +
                         " values, keeping changes in memory and trying the file again"
                   : "could not read it either (" + read.reason +
                         "); this run keeps its changes in memory and leaves the file as it is"));
    const bool fileRead = read.problem == SettingsDatabase::Problem::none;
    read.database.reset();
    auto store = std::unique_ptr<SettingsStore>(new SettingsStore(std::move(read), file));
    store->detached_ = true;
    // If reading failed, retryFile() gives up at once for the whole run, since saving without
    // knowing the file's values could overwrite them.
    store->fileRead_ = fileRead;
    return store;
}

namespace {
std::chrono::milliseconds retryInterval{5000};
}

void SettingsStore::setRetryInterval(std::chrono::milliseconds interval) {
    retryInterval = interval;
}

// Tries to go from detached back to attached, then merges the file's rows with the map. Called by
// save() while detached and by the destructor. nextRetry_ starts at the clock's epoch, so the
// first change tries at once; with the 5000 ms interval, a change 3 s later is only remembered and
// one 6 s later tries again.
void SettingsStore::retryFile() {
    const auto now = std::chrono::steady_clock::now();
    if (!fileRead_ || now < nextRetry_) {
        return;
    }
    // Opening checks the whole file: not on every change, so a long outage never stalls frames.
    nextRetry_ = now + retryInterval;
    SettingsDatabase::Opened opened = SettingsDatabase::openFile(file_);
    // Any failure, even a damaged file, leaves the store detached with its unsaved keys intact;
    // nothing is moved aside from here.
    if (!opened.database) {
        return;
    }
    database_ = std::move(opened.database);
    // Cleared before saveUnsaved() runs: if that stops halfway, the remaining keys are handled by
    // the attached path of save() after the next successful write.
    detached_ = false;
    Log::line("settings: " + file_.string() + " can be written again");
    // The values changed in memory are the newest and are saved; the file's others are taken in.
    for (auto& [key, value] : opened.rows) {
        const auto mine = values_.find(key);
        if (mine == values_.end()) {
            values_.emplace(std::move(key), value);
        } else if (mine->second == value) {
            // The file already holds this value, so writing it would be wasted work. The
            // comparison includes the type: integer 1 and float 1.0 differ, and such a key stays
            // unsaved.
            unsaved_.erase(mine->first);
        }
    }
    if (!unsaved_.empty()) {
        saveUnsaved();
    }
}

std::unique_ptr<SettingsStore> SettingsStore::replaceBadFile(const std::filesystem::path& file,
                                                             const std::string& reason) {
    std::error_code error;
    const std::filesystem::path aside = moveAside(file, error);
    if (error) {
        Log::line("settings: " + file.string() + " cannot be used (" + reason + ") nor moved aside (" +
                  error.message() + "); keeping settings in memory only");
        // A store from inMemory() has an empty file_ and is not detached, so the file is not tried
        // again during this run.
        return inMemory();
    }
    SettingsDatabase::Opened fresh = SettingsDatabase::openFile(file);
    if (!fresh.database) {
        Log::line("settings: " + file.string() + " could not be used (" + reason + ") and was moved to " +
                  aside.string() + ", but a fresh one cannot be created (" + fresh.reason +
                  "); keeping settings in memory only");
        return inMemory();
    }
    Log::line("settings: " + file.string() + " could not be used (" + reason + "); moved it to " +
              aside.string() + " and started with defaults");
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(fresh), file));
}

SettingsStore::SettingsStore(SettingsDatabase::Opened opened, std::filesystem::path file)
    : database_(std::move(opened.database)), file_(std::move(file)) {
    // `opened` is the constructor's own copy, so its keys can be moved into the map. Moving the
    // database out above leaves the rows untouched.
    for (auto& [key, value] : opened.rows) {
        values_.insert_or_assign(std::move(key), value);
    }
}

SettingsStore::~SettingsStore() {
    if (unsaved_.empty()) {
        return;
    }
    if (detached_) {
        // Resets the wait so that this last attempt happens even if the previous one was a moment
        // ago. A file whose values were never read is still left alone.
        nextRetry_ = {};
        retryFile();
    } else {
        saveUnsaved();
    }
    if (!unsaved_.empty()) {
        Log::line("settings: " + std::to_string(unsaved_.size()) + " changes could not be saved to " +
                  where() + " and are lost");
    }
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return get(key, defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    set(key, value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return get(key, defaultValue);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    set(key, value);
}

// Three outcomes: a missing key gives the caller's default, a value of type T is returned as
// stored, and the other type goes through converted(). The map keeps its value and type in each
// case.
template <typename T> T SettingsStore::get(std::string_view key, T defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    if (const T* stored = std::get_if<T>(&found->second)) {
        return *stored;
    }
    return converted(found->first, found->second, defaultValue);
}

// A value of the other numeric type (from the sqlite3 shell or an older build) is read as the type
// asked for, said once per key: dropping it would let the next write overwrite the player's value.
template <typename T>
T SettingsStore::converted(const std::string& key, SettingValue value, T defaultValue) const {
    T result = defaultValue;
    if constexpr (std::is_same_v<T, int>) {
        const float real = std::get<float>(value);
        // NaN and infinities have no integer counterpart and leave the caller's default in place.
        if (std::isfinite(real)) {
            // Clamping is done in double because float cannot represent 2147483647 exactly. A
            // stored 3e9 becomes 2147483647, and 2.5 becomes 2 in the default rounding mode, which
            // takes ties to even.
            const double clamped = std::clamp(static_cast<double>(std::nearbyint(real)),
                                              static_cast<double>(std::numeric_limits<int>::min()),
                                              static_cast<double>(std::numeric_limits<int>::max()));
            result = static_cast<int>(clamped);
        }
    } else {
        // Integers beyond 2^24 may lose their low digits: 16777217 reads as 16777216.
        result = static_cast<float>(std::get<int>(value));
    }
    if (converted_.insert(key).second) {
        Log::line("settings: " + key + " holds " + (std::is_same_v<T, int> ? "a real" : "an integer") +
                  " where " + (std::is_same_v<T, int> ? "an integer" : "a real") +
                  " is read; reading it as " + std::to_string(result));
    }
    return result;
}

// The map changes before the save is tried, so reads see the new value even when the write fails.
// It also guarantees that every key in unsaved_ has an entry in values_, which saveUnsaved()
// relies on when it dereferences the lookup.
void SettingsStore::set(std::string_view key, SettingValue value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), value).first;
    } else {
        found->second = value;
    }
    save(found->first, value);
}

void SettingsStore::save(const std::string& key, SettingValue value) {
    if (detached_) {
        // Marked before the retry, so that a successful reopening writes this change along with
        // the older ones.
        unsaved_.insert(key);
        retryFile();
        return;
    }
    if (!database_) {
        return;
    }
    if (!database_->write(key, value)) {
        // One line per run of failures: a full disk would otherwise log on every change.
        if (unsaved_.empty()) {
            Log::line("settings: could not save " + key + " to " + where() + " (" + database_->lastError() +
                      "); keeping changes in memory and saving them again after the next change");
        }
        unsaved_.insert(key);
        return;
    }
    // A write just succeeded, so the backlog gets its chance now. If this key was in it, its
    // current value is simply written once more.
    if (!unsaved_.empty()) {
        saveUnsaved();
    }
}

void SettingsStore::saveUnsaved() {
    if (!database_) {
        return;
    }
    // A key is erased only after its write succeeded. On the first failure the loop stops, keeping
    // that key and those not yet reached for a later attempt.
    for (auto key = unsaved_.begin(); key != unsaved_.end(); key = unsaved_.erase(key)) {
        if (!database_->write(*key, values_.find(*key)->second)) {
            return;
        }
    }
    Log::line("settings: saving to " + where() + " works again; every change kept in memory is saved");
}

std::string SettingsStore::where() const {
    return file_.empty() ? std::string("memory") : file_.string();
}

} // namespace engine
