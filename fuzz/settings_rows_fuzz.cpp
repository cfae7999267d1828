// The store's file as another build, the sqlite3 shell or a damaged disk may leave it: the input is the
// database file's image, opened as the game opens settings.db and, failing that, read as it reads a
// file it cannot write.
#include "engine/log/Log.h"
#include "engine/store/SettingsDatabase.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of its own on a memory file system where there is one: the image is written once per input.
const fs::path& scratchFolder() {
    static const fs::path folder = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path made = base / ("recess_settings_rows_fuzz." + std::to_string(getpid()));
        fs::create_directories(made);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(scratchFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void checkOpened(const engine::SettingsDatabase::Opened& opened, bool keepsDatabase) {
    const bool sound = opened.problem == engine::SettingsDatabase::Problem::none;
    check(sound || !opened.reason.empty()); // a failure always says why, for the log
    check(sound || opened.rows.empty());
    check((opened.database != nullptr) == (keepsDatabase && sound));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = scratchFolder();
    const fs::path file = folder / "settings.db";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::SettingsDatabase::Opened opened = engine::SettingsDatabase::openFile(file);
    checkOpened(opened, true);
    if (opened.database) {
        // A file that opened takes the game's next write, or reports why not.
        check(opened.database->write("currentLevel", 1) || !opened.database->lastError().empty());
        opened.database.reset();
    } else {
        checkOpened(engine::SettingsDatabase::readFile(file), false);
    }
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::remove(folder / (std::string("settings.db") + suffix), ignored);
    }
    return 0;
}
