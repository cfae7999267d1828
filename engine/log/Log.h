#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Diagnostic output: plain lines without levels on standard error, optionally mirrored to a file.
// Safe to call from worker threads; lines never interleave.
//
// The file stays small over endless runs:
// - a line already in the file during this run is not written again, only counted; each counted line
//   gets one "repeated N more times: <line>" (in the order of their text) at rotation, when the file is
//   closed (at exit) and when the table of seen lines is full (it is then cleared, so memory stays flat);
// - when a line would take the file past its size limit, the file is moved to "<name>.1" (replacing
//   the older one) and a fresh file is started, in which every line is written once again.
// Standard error and the sink still see every line.
class Log {
public:
    static constexpr std::uintmax_t defaultRotateBytes = 1024 * 1024;
    static constexpr std::size_t seenLinesLimit = 1024;
    static constexpr std::size_t outsideTextLimit = 200;

    static void line(std::string_view text);

    // Mirrors every following line into `path` (appended). An empty path stops mirroring.
    static void setFile(const std::filesystem::path& path, std::uintmax_t rotateBytes = defaultRotateBytes);

    // Tests observe the log through a sink; it sees every line as well as standard error.
    using Sink = std::function<void(std::string_view)>;
    static void setSink(Sink sink);

    // Standard error can be silenced (the bot prints its own report on standard output).
    static void setQuiet(bool quiet);

    // Text from outside (a remote value, a settings entry) is cut to outsideTextLimit bytes, never
    // inside a UTF-8 sequence, with the full length noted, so no value can flood the log.
    static std::string cut(std::string_view outside);
    // Cut, then quoted and escaped as a JSON string, so the line also stays one line.
    static std::string quoted(std::string_view outside);
};

} // namespace engine
