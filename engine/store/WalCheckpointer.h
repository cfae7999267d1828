#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

// Copies the WAL back into the database file on a worker thread with its own connection. SQLite's own
// automatic checkpoint runs inside a commit and waits for two fsyncs, which would hold up a frame by
// several milliseconds every thousand writes.
class WalCheckpointer {
public:
    // Takes over checkpointing from SQLite for `db`, a connection to `file` in WAL mode.
    WalCheckpointer(sqlite3* db, std::filesystem::path file);
    // Stops the worker; a checkpoint still to do is left to the closing of the main connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // SQLite's default: the WAL holds at most about 4 MB before it is copied back.
    static constexpr int framesBeforeCheckpoint = 1000;

private:
    static int onCommit(void* self, sqlite3* db, const char* schema, int frames);
    void request(sqlite3* db, const char* schema);
    void run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    bool failing_ = false; // only the worker reads and writes it
    std::thread worker_;   // started by the first request
};

} // namespace engine
