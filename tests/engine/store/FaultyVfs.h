#pragma once

#include <sqlite3.h>

namespace testing_support {

// The default SQLite file system with faults a test switches on: a full disk (every write fails), a
// shared-memory file that belongs to someone else, and a folder where nothing new can be created.
// While it lives it is the default file system, so the store under test uses it unchanged.
class FaultyVfs {
public:
    struct Faults {
        bool diskFull = false;
        bool foreignSharedMemory = false;
        bool readOnlyFolder = false;
    };

    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    static Faults faults;

private:
    sqlite3_vfs vfs_{};
};

} // namespace testing_support
