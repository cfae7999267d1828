#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// Diagnostic output: plain lines without levels on standard error, optionally mirrored to a file.
// Safe to call from worker threads; lines never interleave.
class Log {
public:
    static void line(std::string_view text);

    // Mirrors every following line into `path` (appended). An empty path stops mirroring.
    static void setFile(const std::filesystem::path& path);

    // Tests observe the log through a sink; it sees every line as well as standard error.
    using Sink = std::function<void(std::string_view)>;
    static void setSink(Sink sink);

    // Standard error can be silenced (the bot prints its own report on standard output).
    static void setQuiet(bool quiet);
};

} // namespace engine
