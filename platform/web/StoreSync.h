#pragma once

#include <cstddef>
#include <filesystem>

namespace platform {

// Keeps the data folder (the store, its WAL, the events, the log) in the browser's IndexedDB. The folder
// lives in memory under Emscripten's IDBFS, loaded before the game starts (the page's pre-run); every
// change is copied back by an asynchronous sync, one at a time, so no frame waits for the disk.
class StoreSync {
public:
    explicit StoreSync(std::filesystem::path folder);

    // After each frame: starts a sync when a file changed since the last one started and none runs.
    void afterFrame();

private:
    std::size_t fingerprint() const;

    std::filesystem::path folder_;
    std::size_t synced_ = 0;
};

} // namespace platform
