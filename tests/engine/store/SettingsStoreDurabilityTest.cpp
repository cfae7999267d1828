/*
 * Checks that settings reach the disk without a clean shutdown and outlast a spell of failing
 * writes. One test kills a child process in mid-run and reads its files from the parent, one polls
 * the main database file until the log has been copied into it, and one caps the file size to make
 * real writes fail. Each works on real files in a temporary folder and judges the result through a
 * newly opened store or a separate SQLite connection. The file-size cap and its signal handler
 * apply to the whole process, so they are held in a scope and undone at its end.
 */
#include "engine/store/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

using test::LogCapture;
using test::TempFolder;

class SettingsStoreDurabilityTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> open() { return SettingsStore::open(folder.path()); }

    TempFolder folder;
    LogCapture log;
};

TEST_F(SettingsStoreDurabilityTest, ChangesSurviveTheProcessBeingKilled) {
    // The writer has to be a process of its own, since SIGKILL cannot be caught and would take the
    // test runner with it.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The store is never closed: the changes must already be in the files when the kill comes.
        const auto store = open();
        for (int position = 0; position < 20; ++position) {
            // Values run against the positions, newOrder0 = 19 down to newOrder19 = 0, so a
            // mixed-up key shows. The parent reads with default -1, which none of them equals.
            store->SetInt("newOrder" + std::to_string(position), 19 - position);
        }
        store->SetFloat("coins0", 123.5f);
        store->SetInt("currentLevel", 41);
        raise(SIGKILL);
        // Reached only if the signal did not end the child. It leaves without running destructors
        // or the rest of the test suite, and the parent then fails on the exit status.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that ended in any other way might have closed the store, and the test would then
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Nothing checkpointed the log: the next run has to recover the changes from it.
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "settings.db-wal"));

    const auto store = open();
    EXPECT_EQ(store->GetInt("currentLevel", 0), 41);
    EXPECT_EQ(store->GetFloat("coins0", 0.0f), 123.5f);
    for (int position = 0; position < 20; ++position) {
        EXPECT_EQ(store->GetInt("newOrder" + std::to_string(position), -1), 19 - position);
    }
    EXPECT_TRUE(log.lines().empty());
}

// Rows found in a copy of the database file alone, without its WAL; -1 when the copy is not readable yet.
int rowsInMainFile(const std::filesystem::path& file, const std::filesystem::path& copy) {
    std::error_code ignored;
    // The copy gets a name with no log beside it, so SQLite sees only what is in the main file. A
    // failed copy is not reported here, because the caller polls again.
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, ignored);
    sqlite3* db = nullptr;
    int rows = -1;
    // If opening or the query fails, for example because the table has not reached the main file
    // yet, `rows` keeps its -1.
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT count(*) FROM settings",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = std::atoi(values[0]);
                return 0;
            },
            &rows, nullptr);
    }
    // Needed after a failed open too, since SQLite usually hands out a handle even then. Closing
    // null does nothing.
    sqlite3_close(db);
    return rows;
}

TEST_F(SettingsStoreDurabilityTest, ManyChangesReachTheDatabaseFileWhileTheStoreIsOpen) {
    const auto store = open();
    // 1200 writes go round 200 keys six times, so the log grows while the table ends with exactly
    // 200 rows.
    for (int change = 0; change < 1200; ++change) {
        store->SetInt("kidStuff" + std::to_string(change % 200), change);
    }
    // The checkpoint runs beside the game; give it time, but a WAL that is never copied back fails here.
    const TempFolder copyFolder;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int rows = -1;
    while ((rows = rowsInMainFile(folder.path() / "settings.db", copyFolder.path() / "copy.db")) != 200 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(rows, 200);
}

// Lets no file of this process grow past `bytes`, the way a full disk refuses more data.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // By default SIGXFSZ kills the process. Ignored, it lets the write fail with an error
        // instead, so this must be in place before the limit drops.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays, which lets the destructor raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undone in reverse order: the limit is lifted before the signal can be deadly again.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SettingsStoreDurabilityTest, FailedWritesStayInMemoryAndAreSavedWhenWritingWorksAgain) {
    auto store = open();
    store->SetInt("currentLevel", 1);
    const auto wal = folder.path() / "settings.db-wal";
    {
        // The cap equals the present size of the log, so appending even one more frame to it
        // fails.
        const FileSizeLimit full(std::filesystem::file_size(wal));
        store->SetInt("currentLevel", 5);
        store->SetFloat("coins0", 77.0f);
        store->SetInt("keys", 2);
        EXPECT_EQ(store->GetInt("currentLevel", 0), 5);
        EXPECT_EQ(store->GetFloat("coins0", 0.0f), 77.0f);
        // Three writes failed but only the first, currentLevel, is reported.
        ASSERT_EQ(log.lines().size(), 1u) << "one line for the whole run of failures";
        EXPECT_NE(log.lines()[0].find("could not save currentLevel"), std::string::npos) << log.lines()[0];
    }
    // The cap is gone by now. This one successful write must also bring along the three values
    // that failed, as the reopened store shows below.
    store->SetInt("vibration", 1);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[1].find("works again"), std::string::npos) << log.lines()[1];

    // Closes the store first, so the values checked next come from the files and not from its
    // memory.
    store.reset();
    const auto reopened = open();
    EXPECT_EQ(reopened->GetInt("currentLevel", 0), 5);
    EXPECT_EQ(reopened->GetFloat("coins0", 0.0f), 77.0f);
    EXPECT_EQ(reopened->GetInt("keys", 0), 2);
    EXPECT_EQ(reopened->GetInt("vibration", 0), 1);
}

} // namespace
} // namespace engine
