#pragma once

#include "engine/services/ServiceClock.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// The outside services that report events through the sink.
enum class EventService {
    Analytics,
    Progression,
    Attribution,
    Social,
};

std::string_view toString(EventService service);

// Local stand-in for the event services: each event becomes one JSON line
// {"time":..,"service":..,"kind":..,"name":..,"fields":{..}} appended to events.jsonl in the data folder.
// post() only queues; a background thread formats and writes, so sending never holds up a frame.
// The writer wakes every writeInterval, when the queue is half full, on flush() and on destruction,
// so a post does not pay for waking it. When the queue is full, further events are dropped and the
// count is logged.
// Safe to post from any thread. Never pass secrets (SDK keys) as fields: the file is plain text.
class EventSink {
public:
    static constexpr std::string_view fileName = "events.jsonl";
    static constexpr std::size_t defaultCapacity = 8192;
    static constexpr std::chrono::milliseconds writeInterval{50};

    EventSink(std::filesystem::path dataFolder, ServiceClock clock = steadyServiceClock(),
              std::size_t capacity = defaultCapacity);
    EventSink(const EventSink&) = delete;
    EventSink& operator=(const EventSink&) = delete;
    // Writes every queued event before it returns.
    ~EventSink();

    // `fields` should be an object; null (the default) means none, anything else is kept under "value".
    void post(EventService service, std::string_view kind, std::string_view name, nlohmann::json fields = {});

    // Blocks until every event posted before the call has been handed to the file.
    void flush();

private:
    struct Event {
        double time = 0.0;
        EventService service = EventService::Analytics;
        std::string kind;
        std::string name;
        nlohmann::json fields;
    };

    static std::string formatLine(const Event& event);
    void run(std::stop_token stop);
    bool writeIsDue(const std::stop_token& stop) const; // under mutex_
    void writeBatch(const std::vector<Event>& batch);
    bool openFile();

    std::filesystem::path path_;
    ServiceClock clock_;
    std::size_t capacity_;
    std::FILE* file_ = nullptr; // writer thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::vector<Event> queue_;
    std::uint64_t acceptedCount_ = 0;
    std::uint64_t writtenCount_ = 0;
    std::uint64_t droppedCount_ = 0;
    std::uint64_t flushTarget_ = 0;
    std::jthread writer_; // last: starts after the members it uses exist
};

} // namespace engine
