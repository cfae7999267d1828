/*
 * Appends events as JSON lines to a file and keeps that file parseable and bounded in size. A post
 * formats its line first, then takes the lock, moves a full file aside, opens the file if needed
 * and writes. The descriptor, the tracked size and the count of lost events are shared state under
 * that lock. Failures never reach the poster: the event is dropped and counted, and the next post
 * tries again.
 */
#include "engine/services/EventSink.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

// Text from callers may be any bytes; invalid UTF-8 is replaced so a line is always valid JSON.
std::string dumped(const nlohmann::json& value) {
    // An indent of -1 keeps the output on one line, and newlines inside strings are escaped, so
    // one event stays one line.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json asFieldObject(const nlohmann::json& fields) {
    if (fields.is_null()) {
        return nlohmann::json::object();
    }
    if (fields.is_object()) {
        return fields;
    }
    // The inner braces form a key and value pair, so a bare 5 becomes {"value":5}.
    return nlohmann::json{{"value", fields}};
}

// Writes all of `bytes` at `fd`, resuming after a signal or a short write.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes written counts as failure too, since retrying could loop forever.
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The bytes after the last newline of an open file; `start` is where they begin.
std::string tailAfterLastNewline(int fd, off_t size, off_t& start) {
    constexpr off_t block = 4096;
    std::string tail;
    off_t end = size;
    while (end > 0) {
        // Reading goes backwards in blocks: a 10000-byte file is read from 5904, then 1808, then
        // 0, until a newline turns up.
        const off_t begin = end > block ? end - block : 0;
        std::string chunk(static_cast<std::size_t>(end - begin), '\0');
        if (::pread(fd, chunk.data(), chunk.size(), begin) != static_cast<ssize_t>(chunk.size())) {
            break;
        }
        if (const std::size_t newline = chunk.rfind('\n'); newline != std::string::npos) {
            // With begin 5904 and the newline at index 100, the tail starts at 6005, just past the
            // newline.
            start = begin + static_cast<off_t>(newline) + 1;
            return chunk.substr(newline + 1) + tail;
        }
        tail = chunk + tail;
        end = begin;
    }
    start = 0;
    return tail;
}

} // namespace

std::string_view toString(EventService service) {
    switch (service) {
    case EventService::Analytics:
        return "analytics";
    case EventService::Progression:
        return "progression";
    case EventService::Attribution:
        return "attribution";
    case EventService::Social:
        return "social";
    }
    return "unknown";
}

EventSink::EventSink(std::filesystem::path dataFolder, ServiceClock clock, std::uintmax_t rotateBytes)
    : path_(std::move(dataFolder) / fileName), clock_(std::move(clock)), rotateBytes_(rotateBytes) {
    std::lock_guard lock(mutex_);
    // A failure here is not fatal, because each write calls openFile() again.
    openFile();
}

EventSink::~EventSink() {
    if (file_ >= 0) {
        ::close(file_);
    }
}

void EventSink::post(EventService service, std::string_view kind, std::string_view name,
                     nlohmann::json fields) {
    // Formatting stays outside the lock to keep other posters from waiting on it; lines from
    // different threads may therefore land slightly out of time order.
    const std::string line = formatLine(clock_(), service, kind, name, fields);
    std::lock_guard lock(mutex_);
    write(line);
}

std::string EventSink::formatLine(double time, EventService service, std::string_view kind,
                                  std::string_view name, const nlohmann::json& fields) {
    // The line is assembled by hand because a json object would sort its keys and lose this order.
    std::string line = "{\"time\":" + dumped(time);
    line += ",\"service\":" + dumped(toString(service));
    line += ",\"kind\":" + dumped(kind);
    line += ",\"name\":" + dumped(name);
    line += ",\"fields\":" + dumped(asFieldObject(fields));
    line += "}\n";
    return line;
}

void EventSink::write(const std::string& line) {
    // With a limit of 100, a size of 90 and a line of 20, the file is moved first. An empty file
    // is never moved, so a line longer than the limit still gets written.
    if (file_ >= 0 && size_ > 0 && size_ + line.size() > rotateBytes_) {
        rotate();
    }
    // Opens the new file after a rotation, and retries after an earlier failure to open.
    if (!openFile()) {
        reportFailure("cannot open " + path_.string() + " (" + std::strerror(errno) + ")");
        return;
    }
    if (!writeAll(file_, line)) {
        reportFailure("writing " + path_.string() + " failed (" + std::strerror(errno) + ")");
        mendTornLine(); // a short write on a full disk leaves half a line
        return;
    }
    size_ += line.size();
    if (lostCount_ > 0) {
        Log::line("events: " + path_.string() + " can be written again; " + std::to_string(lostCount_) +
                  " events were lost");
        lostCount_ = 0;
    }
}

// One line per failing stretch; the count of lost events follows when writing works again.
void EventSink::reportFailure(const std::string& what) {
    if (lostCount_++ == 0) {
        Log::line("events: " + what);
    }
}

bool EventSink::openFile() {
    if (file_ >= 0) {
        return true;
    }
    std::error_code ignored; // a failure shows when the file does not open
    std::filesystem::create_directories(path_.parent_path(), ignored);
    file_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0) {
        return false;
    }
    // Besides mending, this sets size_ from the file on disk, which the rotation test in write()
    // relies on.
    mendTornLine();
    return true;
}

void EventSink::mendTornLine() {
    struct stat status {};
    if (::fstat(file_, &status) != 0) {
        return;
    }
    size_ = static_cast<std::uintmax_t>(status.st_size);
    off_t start = 0;
    const std::string tail = tailAfterLastNewline(file_, status.st_size, start);
    if (tail.empty()) {
        return;
    }
    // A tail that is whole JSON lacks just its newline and gets one; a tail like {"time":1 is cut
    // off below. If the newline cannot be written, the tail is cut as well.
    if (nlohmann::json::accept(tail) && writeAll(file_, "\n")) {
        size_ += 1;
        Log::line("events: ended the unfinished last line of " + path_.string());
        return;
    }
    if (::ftruncate(file_, start) == 0) {
        size_ = static_cast<std::uintmax_t>(start);
        Log::line("events: dropped a torn last line of " + std::to_string(tail.size()) + " bytes from " +
                  path_.string());
    }
}

void EventSink::rotate() {
    ::close(file_);
    // openFile() takes a negative descriptor as closed, so the write that follows opens path_
    // anew.
    file_ = -1;
    std::filesystem::path older = path_;
    older += ".1";
    std::error_code error;
    std::filesystem::rename(path_, older, error);
    if (error) {
        // Appending on beats losing events; the folder is unlikely to take a later move either.
        Log::line("events: cannot move " + path_.string() + " aside (" + error.message() + "); it grows on");
        // No size passes this maximum, so rotation stays off for the rest of this sink's life.
        rotateBytes_ = std::numeric_limits<std::uintmax_t>::max();
    }
}

} // namespace engine
