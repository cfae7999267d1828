/*
 * Sends each line to standard error, a deduplicating file and an optional sink, in that order. One
 * shared state holds all three behind a single mutex, which the public calls that touch it lock
 * for their whole duration. The file part counts lines it has already written and turns those
 * counts into notes before it forgets them. The text helpers at the end touch no shared state and
 * need no lock.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {
namespace {

// The mirrored file, with the lines it already holds this run and how often each came again.
class LogFile {
public:
    ~LogFile() { close(); }

    void open(const std::filesystem::path& path, std::uintmax_t rotateBytes) {
        close();
        path_ = path;
        rotateBytes_ = rotateBytes;
        if (path_.empty()) {
            return;
        }
        file_ = std::fopen(path_.c_str(), "a");
        std::error_code error;
        // Appending keeps what an earlier run wrote, so its size counts towards the limit; an
        // unreadable size counts as 0.
        const std::uintmax_t existing = std::filesystem::file_size(path_, error);
        size_ = error ? 0 : existing;
    }

    void close() {
        if (file_ == nullptr) {
            return;
        }
        // The notes must go out while the file is still open.
        writeRepeats();
        std::fclose(file_);
        file_ = nullptr;
    }

    void write(std::string_view text) {
        if (file_ == nullptr) {
            return;
        }
        if (const auto seen = seen_.find(text); seen != seen_.end()) {
            ++seen->second;
            return;
        }
        // This comes before the size check because the notes it appends make the file larger.
        if (seen_.size() >= Log::seenLinesLimit) {
            writeRepeats();
        }
        // The 1 is the newline: at 95 bytes with a limit of 100, a 5-byte line makes 101 and
        // rotates. An empty file is never rotated, so a line longer than the limit still gets
        // written.
        if (size_ > 0 && size_ + text.size() + 1 > rotateBytes_) {
            rotate();
        }
        seen_.emplace(std::string(text), 0);
        append(text);
    }

private:
    void append(std::string_view text) {
        // Reopening after a rotation can fail, which leaves no file to write to.
        if (file_ == nullptr) {
            return;
        }
        std::fprintf(file_, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(file_);
        size_ += text.size() + 1;
    }

    // Notes every line that came again since its last note and forgets them all.
    void writeRepeats() {
        for (const auto& [text, repeats] : seen_) {
            if (repeats > 0) {
                append("repeated " + std::to_string(repeats) +
                       (repeats == 1 ? " more time: " : " more times: ") + text);
            }
        }
        seen_.clear();
    }

    void rotate() {
        // The counts belong to the old file, so they are noted there; clearing the table lets
        // lines appear again in the new one.
        writeRepeats();
        std::fclose(file_);
        std::filesystem::path older = path_;
        older += ".1";
        std::error_code ignored; // a failed move shows as a file that keeps growing
        std::filesystem::rename(path_, older, ignored);
        file_ = std::fopen(path_.c_str(), "a");
        size_ = 0;
    }

    std::filesystem::path path_;
    std::uintmax_t rotateBytes_ = Log::defaultRotateBytes;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, std::uint64_t, std::less<>> seen_;
};

struct LogState {
    std::mutex mutex;
    LogFile file;
    Log::Sink sink;
    bool quiet = false;
};

// Built on first use, so logging works during static initialisation; its destruction at exit
// closes the file and writes the last counts.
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
    s.file.write(text);
    // The sink runs with the mutex held, so it must not call line or the setters itself.
    if (s.sink) {
        s.sink(text);
    }
}

void Log::setFile(const std::filesystem::path& path, std::uintmax_t rotateBytes) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.file.open(path, rotateBytes);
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

std::string Log::cut(std::string_view outside) {
    if (outside.size() <= outsideTextLimit) {
        return std::string(outside);
    }
    std::size_t end = outsideTextLimit;
    const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; };
    // If a two-byte character fills bytes 199 and 200, the cut at 200 would split it; end steps
    // back to 199 and drops it whole.
    while (end > 0 && continues(outside[end])) {
        --end;
    }
    return std::string(outside.substr(0, end)) + "... (" + std::to_string(outside.size()) + " bytes)";
}

std::string Log::quoted(std::string_view outside) {
    // The replace handler substitutes invalid UTF-8, where the default handler would throw.
    return nlohmann::json(cut(outside)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine
