#pragma once

#include "engine/services/ServiceClock.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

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
// post() writes its line at once with a single write() of a few hundred bytes: cheap enough for a
// frame, and a killed process loses at most the event being posted, like the store loses no change.
// When a line would take the file past rotateBytes, it is moved to events.jsonl.1 (replacing the
// older one). A torn last line left by a power loss or a full disk is mended when the file is opened:
// ended if it is a whole event, dropped otherwise, so every line parses.
// Safe to post from any thread. Never pass secrets (SDK keys) as fields: the file is plain text.
class EventSink {
public:
    static constexpr std::string_view fileName = "events.jsonl";
    static constexpr std::uintmax_t defaultRotateBytes = 8 * 1024 * 1024;

    EventSink(std::filesystem::path dataFolder, ServiceClock clock = steadyServiceClock(),
              std::uintmax_t rotateBytes = defaultRotateBytes);
    EventSink(const EventSink&) = delete;
    EventSink& operator=(const EventSink&) = delete;
    ~EventSink();

    // `fields` should be an object; null (the default) means none, anything else is kept under "value".
    void post(EventService service, std::string_view kind, std::string_view name, nlohmann::json fields = {});

private:
    static std::string formatLine(double time, EventService service, std::string_view kind,
                                  std::string_view name, const nlohmann::json& fields);
    void write(const std::string& line);         // under mutex_
    bool openFile();                             // under mutex_
    void mendTornLine();                         // under mutex_
    void rotate();                               // under mutex_
    void reportFailure(const std::string& what); // under mutex_

    std::filesystem::path path_;
    ServiceClock clock_;
    std::uintmax_t rotateBytes_;

    std::mutex mutex_;
    int file_ = -1;
    std::uintmax_t size_ = 0;
    std::uint64_t lostCount_ = 0; // events not written since the last failure was logged
};

} // namespace engine
