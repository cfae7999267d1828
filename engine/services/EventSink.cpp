#include "engine/services/EventSink.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Text from callers may be any bytes; invalid UTF-8 is replaced so a line is always valid JSON.
std::string dumped(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json asFieldObject(const nlohmann::json& fields) {
    if (fields.is_null()) {
        return nlohmann::json::object();
    }
    if (fields.is_object()) {
        return fields;
    }
    return nlohmann::json{{"value", fields}};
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

EventSink::EventSink(std::filesystem::path dataFolder, ServiceClock clock, std::size_t capacity)
    : path_(std::move(dataFolder) / fileName), clock_(std::move(clock)), capacity_(capacity),
      writer_([this](std::stop_token stop) { run(std::move(stop)); }) {}

EventSink::~EventSink() {
    {
        std::lock_guard lock(mutex_);
        writer_.request_stop();
    }
    wake_.notify_one();
    writer_.join();
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void EventSink::post(EventService service, std::string_view kind, std::string_view name,
                     nlohmann::json fields) {
    Event event{clock_(), service, std::string(kind), std::string(name), std::move(fields)};
    bool halfFull = false;
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= capacity_) {
            ++droppedCount_;
            return;
        }
        queue_.push_back(std::move(event));
        ++acceptedCount_;
        halfFull = queue_.size() >= capacity_ / 2;
    }
    if (halfFull) {
        wake_.notify_one();
    }
}

void EventSink::flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = acceptedCount_;
    flushTarget_ = std::max(flushTarget_, target);
    wake_.notify_one();
    written_.wait(lock, [&] { return writtenCount_ >= target; });
}

bool EventSink::writeIsDue(const std::stop_token& stop) const {
    return !queue_.empty() &&
           (stop.stop_requested() || flushTarget_ > writtenCount_ || queue_.size() >= capacity_ / 2);
}

std::string EventSink::formatLine(const Event& event) {
    std::string line = "{\"time\":" + dumped(event.time);
    line += ",\"service\":" + dumped(toString(event.service));
    line += ",\"kind\":" + dumped(event.kind);
    line += ",\"name\":" + dumped(event.name);
    line += ",\"fields\":" + dumped(asFieldObject(event.fields));
    line += "}\n";
    return line;
}

void EventSink::run(std::stop_token stop) {
    std::vector<Event> batch;
    for (;;) {
        std::uint64_t dropped = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, writeInterval, [&] { return writeIsDue(stop) || stop.stop_requested(); });
            if (queue_.empty()) {
                if (stop.stop_requested()) {
                    return;
                }
                continue;
            }
            batch.swap(queue_);
            std::swap(dropped, droppedCount_);
        }
        writeBatch(batch);
        if (dropped > 0) {
            Log::line("events: writer fell behind, " + std::to_string(dropped) + " events dropped");
        }
        {
            std::lock_guard lock(mutex_);
            writtenCount_ += batch.size();
        }
        written_.notify_all();
        batch.clear();
    }
}

void EventSink::writeBatch(const std::vector<Event>& batch) {
    if (!openFile()) {
        Log::line("events: cannot open " + path_.string() + " (" + std::strerror(errno) + "), " +
                  std::to_string(batch.size()) + " events lost");
        return;
    }
    for (const Event& event : batch) {
        const std::string line = formatLine(event);
        std::fwrite(line.data(), 1, line.size(), file_);
    }
    if (std::fflush(file_) != 0) {
        Log::line("events: writing " + path_.string() + " failed (" + std::strerror(errno) + ")");
    }
}

bool EventSink::openFile() {
    if (file_ == nullptr) {
        std::error_code ignored; // a failure shows when the file does not open
        std::filesystem::create_directories(path_.parent_path(), ignored);
        file_ = std::fopen(path_.c_str(), "ab");
    }
    return file_ != nullptr;
}

} // namespace engine
