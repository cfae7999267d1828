#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/services/EventSink.h"
#include "engine/services/HapticPulse.h"
#include "engine/services/MainThreadQueue.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// The scene's door to the outside-service stand-ins: it owns the queue that brings their
// notifications to the main thread (drained once per frame) and the event sink.
class ServiceHost : public SceneSystem {
public:
    explicit ServiceHost(Scene& scene) : SceneSystem(scene, SystemOrder::Services) {}

    // Events go to events.jsonl in `dataFolder`; without it they are only seen by the observer.
    void openEventSink(const std::filesystem::path& dataFolder);
    EventSink* eventSink() const { return events_.get(); }

    void postEvent(EventService service, std::string_view kind, std::string_view name,
                   nlohmann::json fields = nlohmann::json::object());

    // Tests watch the events as they are posted.
    using EventObserver = std::function<void(EventService, std::string_view kind, std::string_view name,
                                             const nlohmann::json& fields)>;
    void setEventObserver(EventObserver observer) { observer_ = std::move(observer); }

    // Opens a web page; only http and https addresses are passed on. The platform sets the opener.
    using UrlOpener = std::function<void(const std::string&)>;
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    void openUrl(const std::string& address);

    // Device haptics; without a player every pulse only writes a log line.
    using HapticPlayer = std::function<void(HapticPulse)>;
    void setHapticPlayer(HapticPlayer player) { hapticPlayer_ = std::move(player); }
    void playHaptic(HapticPulse pulse);
    int hapticPulses() const { return hapticPulses_; }

    MainThreadQueue& mainThread() { return mainThread_; }
    void onUpdate(float dt) override;

private:
    MainThreadQueue mainThread_;
    std::unique_ptr<EventSink> events_;
    EventObserver observer_;
    UrlOpener urlOpener_;
    HapticPlayer hapticPlayer_;
    int hapticPulses_ = 0;
};

} // namespace engine
