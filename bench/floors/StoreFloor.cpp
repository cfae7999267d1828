// SQLite alone doing what SettingsStore::SetInt does in BM_SetIntWorstOfMany
// (bench/SettingsStoreBench.cpp): the store's table, pragmas and prepared upsert in a fresh file,
// 5,000 writes over the same 200 keys, each one statement committed on its own.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// The page size comes first because it can't change once the database is in WAL mode. With
// synchronous at NORMAL, a commit usually appends to the log without a sync, and checkpoints do
// the syncing, which is where slow writes come from. WITHOUT ROWID keeps each row in the key's own
// tree, so a write needs no second index.
constexpr const char* setupSql = "PRAGMA page_size=512;"
                                 "PRAGMA journal_mode=WAL;"
                                 "PRAGMA synchronous=NORMAL;"
                                 "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value)"
                                 " WITHOUT ROWID";
constexpr const char* upsertSql = "INSERT INTO settings(key, value) VALUES(?1, ?2)"
                                  " ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// Must yield the same list, in the same order, as its namesake in bench/SettingsStoreBench.cpp, or
// the two results no longer compare.
std::vector<std::string> registryLikeKeys() {
    std::vector<std::string> keys = {
        "currentLevel", "currentMiniGame", "totalMiniGames", "coins0", "vibration",
        "keys",         "lastDay",         "lastYear",       "keysOn", "skipLevel"};
    for (int i = 0; keys.size() < 200; ++i) {
        keys.push_back("newOrder" + std::to_string(i % 20));
        keys.push_back("kidStuff" + std::to_string(i) + "room2");
        keys.push_back("shopObjectType" + std::to_string(i % 4) + "objectInUseWhichSpot" + std::to_string(i));
    }
    keys.resize(200);
    return keys;
}

// A database file in a fresh temporary folder, removed afterwards.
class TempDatabase {
public:
    TempDatabase() {
        std::string pattern = (std::filesystem::temp_directory_path() / "recess-floor-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
        const std::string file = (folder_ / "settings.db").string();
        // The order is fixed: the upsert can only be prepared once the setup has created its
        // table, and the chain stops at the first failure. NOMUTEX leaves out the connection's
        // locking, which suits its use from one thread.
        if (sqlite3_open_v2(file.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK ||
            sqlite3_exec(db_, setupSql, nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v3(db_, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) !=
                SQLITE_OK) {
            std::abort();
        }
    }
    ~TempDatabase() {
        // The statement goes first, because sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    void write(const std::string& key, int value) {
        // SQLITE_STATIC makes SQLite read the key's bytes in place, so the string must stay alive
        // and unchanged while the statement runs; the caller's key list does.
        sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(upsert_, 2, value);
        // With no open transaction, the statement commits by itself before returning SQLITE_DONE,
        // so the commit falls inside the caller's timing.
        if (sqlite3_step(upsert_) != SQLITE_DONE) {
            std::abort();
        }
        // Needed before the next call can bind again; old bindings survive a reset, but both are
        // overwritten each time.
        sqlite3_reset(upsert_);
    }

private:
    std::filesystem::path folder_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

void BM_SetIntWorstOfMany(benchmark::State& state) {
    const auto keys = registryLikeKeys();
    constexpr int writes = 5000;
    // Sized up front, so storing a sample never allocates between writes.
    std::vector<double> micros(writes);
    for (auto _ : state) {
        TempDatabase database;
        for (int i = 0; i < writes; ++i) {
            const auto start = std::chrono::steady_clock::now();
            database.write(keys[static_cast<std::size_t>(i) % keys.size()], i);
            micros[static_cast<std::size_t>(i)] =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[writes / 2];
    // Sample 4950 of the sorted 5000, with 49 samples after it.
    state.counters["p99_us"] = micros[writes * 99 / 100];
    state.counters["max_us"] = micros.back();
}
// One iteration already makes 5,000 writes, and a further one would overwrite the samples of the
// one before.
BENCHMARK(BM_SetIntWorstOfMany)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
