/*
 * Takes over the engine log's sink for as long as an object lives and copies each line it receives
 * into a list that tests query, with one mutex guarding writers and readers.
 */
#pragma once

#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

// Collects the log lines written while it lives, from any thread.
class LogCapture {
public:
    LogCapture() {
        Log::setSink([this](std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    // The sink holds `this`, so it has to be replaced before the members are destroyed.
    ~LogCapture() { Log::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

    // How many lines contain `part`.
    long count(std::string_view part) const {
        std::lock_guard lock(mutex_);
        return std::count_if(lines_.begin(), lines_.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace engine::test
