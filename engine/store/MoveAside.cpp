#include "engine/store/MoveAside.h"

#include <array>
#include <ctime>
#include <string>

namespace engine {
namespace {

// SQLite names the companions of a database by appending these to its file name: the log of changes
// not yet copied into it, and the index of that log, which SQLite rebuilds whenever it is missing.
constexpr const char* walSuffix = "-wal";
constexpr const char* shmSuffix = "-shm";

bool isPresent(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string wallClockStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return {text.data(), length};
}

std::filesystem::path freeAsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".bad-" + wallClockStamp();
    std::filesystem::path candidate = base;
    for (int counter = 2; isPresent(candidate); ++counter) {
        candidate = base + "-" + std::to_string(counter);
    }
    return candidate;
}

} // namespace

std::filesystem::path moveAside(const std::filesystem::path& file, std::error_code& error) {
    const std::filesystem::path aside = freeAsideName(file);
    std::filesystem::rename(file, aside, error);
    // A stale WAL left beside a fresh database would be replayed into it, so it goes along and the
    // file aside stays complete; the index is dropped, as a stray one would not match its new name.
    const std::filesystem::path wal = file.string() + walSuffix;
    if (!error && isPresent(wal)) {
        std::filesystem::rename(wal, aside.string() + walSuffix, error);
    }
    if (!error) {
        std::error_code ignored;
        std::filesystem::remove(file.string() + shmSuffix, ignored);
    }
    return aside;
}

} // namespace engine
