#include "platform/web/StoreSync.h"

#include <emscripten.h>
#include <functional>
#include <system_error>

namespace platform {
namespace {

// False while the previous sync still runs; that one's end lets the next frame try again.
// clang-format off
EM_JS(int, recessStartSync, (), {
    if (Module.recessSyncing) {
        return 0;
    }
    Module.recessSyncing = true;
    FS.syncfs(false, (error) => {
        Module.recessSyncing = false;
        if (error) {
            console.warn("store: not saved to the browser's storage yet", error);
        }
    });
    return 1;
});
// clang-format on

} // namespace

StoreSync::StoreSync(std::filesystem::path folder) : folder_(std::move(folder)), synced_(fingerprint()) {}

void StoreSync::afterFrame() {
    const std::size_t now = fingerprint();
    if (now != synced_ && recessStartSync() != 0) {
        synced_ = now;
    }
}

// Names, sizes and change times: MEMFS stamps every write, so any change shows here.
std::size_t StoreSync::fingerprint() const {
    std::size_t hash = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::error_code ignored;
        const auto size = entry.file_size(ignored);
        const auto changed = entry.last_write_time(ignored).time_since_epoch().count();
        for (const std::size_t part : {std::hash<std::string>{}(entry.path().filename().string()),
                                       static_cast<std::size_t>(size), static_cast<std::size_t>(changed)}) {
            hash = hash * 1000003U ^ part;
        }
    }
    return hash;
}

} // namespace platform
