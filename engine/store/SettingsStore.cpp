#include "engine/store/SettingsStore.h"

#include "engine/log/Log.h"
#include "engine/store/MoveAside.h"

#include <system_error>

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
    if (opened.problem == SettingsDatabase::Problem::unavailable) {
        Log::line("settings: " + file.string() + " cannot be used now (" + opened.reason +
                  "); keeping this run's settings in memory only");
        return inMemory();
    }
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) {
        Log::line("settings: cannot create " + file.string() + " (" + opened.reason +
                  "); keeping settings in memory only");
        return inMemory();
    }
    return replaceBadFile(file, opened.reason);
}

std::unique_ptr<SettingsStore> SettingsStore::replaceBadFile(const std::filesystem::path& file,
                                                             const std::string& reason) {
    std::error_code error;
    const std::filesystem::path aside = moveAside(file, error);
    if (error) {
        Log::line("settings: " + file.string() + " cannot be used (" + reason + ") nor moved aside (" +
                  error.message() + "); keeping settings in memory only");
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
    for (auto& [key, value] : opened.rows) {
        values_.insert_or_assign(std::move(key), value);
    }
}

SettingsStore::~SettingsStore() {
    if (unsaved_.empty()) {
        return;
    }
    saveUnsaved();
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

template <typename T> T SettingsStore::get(std::string_view key, T defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    const T* stored = std::get_if<T>(&found->second);
    return stored != nullptr ? *stored : defaultValue;
}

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
    if (!unsaved_.empty()) {
        saveUnsaved();
    }
}

void SettingsStore::saveUnsaved() {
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
