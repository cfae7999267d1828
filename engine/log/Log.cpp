#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    Log::Sink sink;
    bool quiet = false;
};

LogState& state() {
    static LogState s;
    return s;
}

} // namespace

void Log::line(std::string_view text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.quiet) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
    if (s.file != nullptr) {
        std::fprintf(s.file, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(s.file);
    }
    if (s.sink) {
        s.sink(text);
    }
}

void Log::setFile(const std::filesystem::path& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file != nullptr) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (!path.empty()) {
        s.file = std::fopen(path.c_str(), "a");
    }
}

void Log::setSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::setQuiet(bool quiet) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

} // namespace engine
