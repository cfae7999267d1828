/*
 * Moves WAL checkpoints off the committing thread. The commit hook looks at the size of the WAL
 * and, from the threshold on, sets a flag under the mutex and wakes a worker, which checkpoints
 * through a connection of its own. Requests made while a checkpoint runs merge into that one flag,
 * so a burst of commits costs one further pass. If no thread can be started, SQLite's automatic
 * checkpoint is put back.
 */
#include "engine/store/WalCheckpointer.h"

#include "engine/log/Log.h"

#include <sqlite3.h>
#include <system_error>

namespace engine {

WalCheckpointer::WalCheckpointer(sqlite3* db, std::filesystem::path file) : file_(std::move(file)) {
    // Replaces SQLite's automatic checkpoint, which is itself a WAL hook.
    sqlite3_wal_hook(db, &WalCheckpointer::onCommit, this);
}

WalCheckpointer::~WalCheckpointer() {
    {
        // Setting the flag under the mutex keeps the worker from missing the wake between testing
        // its condition and going to sleep.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
}

int WalCheckpointer::onCommit(void* self, sqlite3* db, const char* schema, int frames) {
    // The count is the whole WAL, not this commit's share: 999 frames ask for nothing, and at 1000
    // or more each commit asks again.
    if (frames >= framesBeforeCheckpoint) {
        static_cast<WalCheckpointer*>(self)->request(db, schema);
    }
    return SQLITE_OK;
}

void WalCheckpointer::request(sqlite3* db, const char* schema) {
    {
        const std::lock_guard lock(mutex_);
        requested_ = true;
        // A worker that gave up on opening the file stays joinable, so it is not started a second
        // time.
        if (!worker_.joinable()) {
            try {
                worker_ = std::thread(&WalCheckpointer::run, this);
            } catch (const std::system_error& error) {
                Log::line(std::string("settings: no thread for checkpoints (") + error.what() +
                          "); checkpointing on the main thread");
                sqlite3_wal_hook(db, nullptr, nullptr);
                sqlite3_wal_autocheckpoint(db, framesBeforeCheckpoint);
                // The WAL is already over the threshold here, so this commit does the work itself.
                sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                return;
            }
        }
    }
    wake_.notify_one();
}

void WalCheckpointer::run() {
    sqlite3* db = nullptr;
    // A connection only finds the WAL once it has read something; until then a checkpoint does nothing.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::line("settings: cannot open " + file_.string() + " for checkpoints (" + sqlite3_errmsg(db) +
                  "); its WAL grows until the game closes");
        sqlite3_close(db);
        return;
    }
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) {
            break;
        }
        // Cleared before the checkpoint, so that a commit arriving during it raises the flag again
        // and gets its own pass.
        requested_ = false;
        lock.unlock();
        // Passive: never waits for the main connection and never makes it wait.
        const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        // Only the first failure in a row is logged; success or a busy database ends the row.
        if (rc != SQLITE_OK && rc != SQLITE_BUSY && !failing_) {
            Log::line("settings: checkpoint of " + file_.string() + " failed (" + sqlite3_errmsg(db) +
                      "); trying again with the next writes");
        }
        failing_ = rc != SQLITE_OK && rc != SQLITE_BUSY;
        lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
}

} // namespace engine
