#pragma once

#include "engine/store/SettingValue.h"
#include "engine/store/SettingsDatabase.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

// The persistent key-value store: 32-bit integers and floats by string key, with the caller's default for a
// key never written. Every value lives in memory for cheap reads; every change is written at once as one
// committed statement into settings.db (SQLite, WAL journal), so neither a crash nor a kill loses it.
// A read with the other numeric type than the key holds converts the value and logs it once.
// Main thread only.
class SettingsStore {
public:
    // Opens dataDir/settings.db, creating the folder. A file that is not a sound settings database is moved
    // aside and a fresh one started; when no file can be used the store keeps its values in memory only.
    // Either case is logged; opening never fails.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& dataDir);
    // A store that forgets everything when destroyed.
    static std::unique_ptr<SettingsStore> inMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetFloat(std::string_view key, float value);

    // The file the values are saved to; empty when they are kept in memory only.
    const std::filesystem::path& file() const { return file_; }
    // How often a file that could not be written is tried again (tests shorten it).
    static void setRetryInterval(std::chrono::milliseconds interval);

private:
    // Lets lookups by string_view find std::string keys without building a string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    SettingsStore(SettingsDatabase::Opened opened, std::filesystem::path file);
    static std::unique_ptr<SettingsStore> openFile(const std::filesystem::path& file);
    static std::unique_ptr<SettingsStore> replaceBadFile(const std::filesystem::path& file,
                                                         const std::string& reason);
    static std::unique_ptr<SettingsStore> keepUnwritableFile(const std::filesystem::path& file,
                                                             const std::string& reason);
    void retryFile();

    template <typename T> T get(std::string_view key, T defaultValue) const;
    template <typename T> T converted(const std::string& key, SettingValue value, T defaultValue) const;
    void set(std::string_view key, SettingValue value);
    void save(const std::string& key, SettingValue value);
    void saveUnsaved();
    std::string where() const;

    std::unique_ptr<SettingsDatabase> database_; // null only when not even an in-memory database opened
    std::filesystem::path file_;
    std::unordered_map<std::string, SettingValue, KeyHash, std::equal_to<>> values_;
    mutable KeySet converted_; // keys read as the other numeric type, said once each
    KeySet unsaved_; // changes whose write failed; written again after the next change that succeeds
    // Set while the file could not be opened for writing: its values were read, changes stay in
    // memory, and the file is tried again now and then.
    bool detached_ = false;
    bool fileRead_ = true; // false: the file's values are unknown, so this run never writes over them
    std::chrono::steady_clock::time_point nextRetry_{};
};

} // namespace engine
