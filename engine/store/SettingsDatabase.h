#pragma once

#include "engine/store/SettingValue.h"
#include "engine/store/WalCheckpointer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One SQLite connection holding the table settings(key, value), with the upsert prepared once.
// Integers are stored as INTEGER and floats as REAL, so the sqlite3 shell reads the file as it is.
class SettingsDatabase {
public:
    enum class Problem {
        none,
        damaged,     // the file is not a settings database: not a database, malformed, another schema
        unavailable, // the file may be fine but cannot be written now (full disk, read-only or foreign
                     // files, a lock, no memory): it is kept where it is
    };

    struct Opened {
        std::unique_ptr<SettingsDatabase> database; // null when opening failed
        Problem problem = Problem::none;
        std::string reason; // why it failed, for the log
        std::vector<std::pair<std::string, SettingValue>> rows;
    };

    // Opens or creates the file in WAL mode after checking its integrity, and reads every row.
    static Opened openFile(const std::filesystem::path& file);
    static Opened openInMemory();
    // Reads every row of a file that cannot be opened for writing; no database is kept open.
    static Opened readFile(const std::filesystem::path& file);
    // Whether an SQLite result code means the file itself is damaged.
    static bool isDamage(int code);

    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // One committed statement; false when the change did not reach the database (see lastError).
    [[nodiscard]] bool write(std::string_view key, SettingValue value);
    const std::string& lastError() const { return lastError_; }

private:
    SettingsDatabase(sqlite3* db, sqlite3_stmt* upsert, std::unique_ptr<WalCheckpointer> checkpointer)
        : db_(db), upsert_(upsert), checkpointer_(std::move(checkpointer)) {}
    static Opened open(const std::string& location, bool onDisk);
    int bind(std::string_view key, SettingValue value);

    sqlite3* db_;
    sqlite3_stmt* upsert_;
    std::unique_ptr<WalCheckpointer> checkpointer_; // null in memory
    std::string lastError_;
};

} // namespace engine
