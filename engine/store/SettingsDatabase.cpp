#include "engine/store/SettingsDatabase.h"

#include "engine/log/Log.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <sqlite3.h>

namespace engine {
namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A change rewrites one page of the table, so small pages mean less to write and checksum per change;
// the few hundred keys also spread over more pages, which keeps the WAL index's hash chains short while
// checkpoints run beside the writes. Only a new file takes it.
constexpr const char* pageSizeSql = "PRAGMA page_size=512"; // SQLite's smallest
// The value column has no declared type, so SQLite keeps every value as INTEGER or REAL exactly as bound.
constexpr const char* setupSql = "PRAGMA synchronous=NORMAL;"
                                 "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value)"
                                 " WITHOUT ROWID";
constexpr const char* upsertSql = "INSERT INTO settings(key, value) VALUES(?1, ?2)"
                                  " ON CONFLICT(key) DO UPDATE SET value = excluded.value";

struct Failure {
    int code;
    std::string reason;
};

Failure failureOf(sqlite3* db, int code) {
    return {code, sqlite3_errmsg(db)};
}

SettingsDatabase::Opened failed(const Failure& failure) {
    return {nullptr,
            SettingsDatabase::isDamage(failure.code) ? SettingsDatabase::Problem::damaged
                                                     : SettingsDatabase::Problem::unavailable,
            failure.reason,
            {}};
}

std::optional<Failure> prepare(sqlite3* db, const char* sql, unsigned flags, StatementHandle& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    statement.reset(raw);
    if (rc != SQLITE_OK) {
        return failureOf(db, rc);
    }
    return std::nullopt;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text == nullptr) {
        return {};
    }
    return {reinterpret_cast<const char*>(text),
            static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

std::optional<Failure> checkIntegrity(sqlite3* db) {
    StatementHandle check;
    if (auto failure = prepare(db, "PRAGMA integrity_check(3)", 0, check)) {
        return failure;
    }
    std::string report;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        report += (report.empty() ? "" : "; ") + columnText(check.get(), 0);
    }
    if (rc != SQLITE_DONE) {
        return failureOf(db, rc);
    }
    if (report != "ok") {
        for (char& c : report) {
            c = c == '\n' ? ' ' : c;
        }
        return Failure{SQLITE_CORRUPT, "integrity check: " + report};
    }
    return std::nullopt;
}

std::optional<Failure> useWal(sqlite3* db, const std::string& location) {
    StatementHandle pragma;
    if (auto failure = prepare(db, "PRAGMA journal_mode=WAL", 0, pragma)) {
        return failure;
    }
    const int rc = sqlite3_step(pragma.get());
    if (rc != SQLITE_ROW) {
        return failureOf(db, rc);
    }
    // Some file systems cannot share the WAL index; the rollback journal is just as safe, only slower.
    const std::string mode = columnText(pragma.get(), 0);
    if (mode != "wal") {
        Log::line("settings: " + location + " stays in journal mode " + mode +
                  " because WAL is not available");
    }
    return std::nullopt;
}

std::optional<Failure> exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return failureOf(db, rc);
    }
    return std::nullopt;
}

std::optional<SettingValue> settingValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(row, column);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    case SQLITE_FLOAT: {
        const double number = sqlite3_column_double(row, column);
        if (std::isfinite(number) && std::fabs(number) > FLT_MAX) {
            return std::nullopt;
        }
        return static_cast<float>(number);
    }
    case SQLITE_NULL:
        // SQLite binds a NaN as NULL, so a NULL is what SetFloat left of a NaN.
        return std::numeric_limits<float>::quiet_NaN();
    default:
        return std::nullopt;
    }
}

std::optional<Failure> readRows(sqlite3* db, const std::string& location,
                                std::vector<std::pair<std::string, SettingValue>>& rows) {
    StatementHandle select;
    if (auto failure = prepare(db, "SELECT key, value FROM settings", 0, select)) {
        return failure;
    }
    int ignored = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (auto value = settingValueOf(select.get(), 1)) {
            rows.emplace_back(columnText(select.get(), 0), *value);
        } else {
            ++ignored;
        }
    }
    if (rc != SQLITE_DONE) {
        return failureOf(db, rc);
    }
    if (ignored > 0) {
        Log::line("settings: ignored " + std::to_string(ignored) + " stored values in " + location +
                  " that are neither a 32-bit integer nor a float");
    }
    return std::nullopt;
}

} // namespace

SettingsDatabase::Opened SettingsDatabase::openFile(const std::filesystem::path& file) {
    return open(file.string(), true);
}

bool SettingsDatabase::isDamage(int code) {
    // SQLITE_ERROR is what a table of another shape gives; everything else (a full disk, a read-only or
    // foreign file, an I/O error, a lock) says nothing against the file's contents.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT || primary == SQLITE_MISMATCH;
}

namespace {
SettingsDatabase::Opened readRowsOnly(const std::string& location, int flags) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | flags, nullptr);
    DatabaseHandle db(raw);
    if (rc != SQLITE_OK) {
        return failed(db ? failureOf(db.get(), rc) : Failure{rc, sqlite3_errstr(rc)});
    }
    SettingsDatabase::Opened opened;
    if (auto failure = readRows(db.get(), location, opened.rows)) {
        return failed(*failure);
    }
    return opened;
}
} // namespace

SettingsDatabase::Opened SettingsDatabase::readFile(const std::filesystem::path& file) {
    Opened opened = readRowsOnly(file.string(), 0);
    if (opened.problem == Problem::none) {
        return opened;
    }
    // Without access to the WAL's companions, the main file alone still holds all but the newest changes.
    Opened immutable = readRowsOnly("file:" + file.string() + "?immutable=1", SQLITE_OPEN_URI);
    if (immutable.problem == Problem::none) {
        return immutable;
    }
    return opened;
}

SettingsDatabase::Opened SettingsDatabase::openInMemory() {
    return open(":memory:", false);
}

SettingsDatabase::Opened SettingsDatabase::open(const std::string& location, bool onDisk) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    DatabaseHandle db(raw);
    if (rc != SQLITE_OK) {
        return failed(db ? failureOf(db.get(), rc) : Failure{rc, sqlite3_errstr(rc)});
    }
    // Until the file has proved sound, closing must not checkpoint a stale WAL into it: a bad file is kept
    // as it was found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto failure = checkIntegrity(db.get())) {
        return failed(*failure);
    }
    if (onDisk) {
        if (auto failure = exec(db.get(), pageSizeSql)) {
            return failed(*failure);
        }
        if (auto failure = useWal(db.get(), location)) {
            return failed(*failure);
        }
    }
    if (auto failure = exec(db.get(), setupSql)) {
        return failed(*failure);
    }
    StatementHandle upsert;
    if (auto failure = prepare(db.get(), upsertSql, SQLITE_PREPARE_PERSISTENT, upsert)) {
        return failed(*failure);
    }
    Opened opened;
    if (auto failure = readRows(db.get(), location, opened.rows)) {
        return failed(*failure);
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    auto checkpointer = onDisk ? std::make_unique<WalCheckpointer>(db.get(), location) : nullptr;
    opened.database.reset(new SettingsDatabase(db.release(), upsert.release(), std::move(checkpointer)));
    return opened;
}

SettingsDatabase::~SettingsDatabase() {
    // The worker's connection must be gone first, so that closing this last one checkpoints and removes
    // the WAL.
    checkpointer_.reset();
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

bool SettingsDatabase::write(std::string_view key, SettingValue value) {
    int rc = bind(key, value);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(upsert_);
    }
    if (rc != SQLITE_DONE) {
        lastError_ = sqlite3_errmsg(db_);
    }
    // Both parameters are bound again before every step, so the key's borrowed text is never read later.
    sqlite3_reset(upsert_);
    return rc == SQLITE_DONE;
}

int SettingsDatabase::bind(std::string_view key, SettingValue value) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
    const char* text = key.empty() ? "" : key.data();
    const int rc = sqlite3_bind_text64(upsert_, 1, text, key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK) {
        return rc;
    }
    if (const int* number = std::get_if<int>(&value)) {
        return sqlite3_bind_int(upsert_, 2, *number);
    }
    return sqlite3_bind_double(upsert_, 2, std::get<float>(value));
}

} // namespace engine
