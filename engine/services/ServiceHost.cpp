/*
 * Passes the scene's requests on to handlers that may each be absent. Events reach the observer
 * and then the sink, addresses must pass a scheme check, and haptic pulses are counted with or
 * without a player. Work queued for the main thread waits for onUpdate().
 */
#include "engine/services/ServiceHost.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

void ServiceHost::openEventSink(const std::filesystem::path& dataFolder) {
    Scene* owner = &scene();
    // Events carry the scene's own simulated time, like every other record of the game.
    events_ = std::make_unique<EventSink>(dataFolder, [owner] { return owner->clock().unscaledTime(); });
}

void ServiceHost::postEvent(EventService service, std::string_view kind, std::string_view name,
                            nlohmann::json fields) {
    // The observer goes first because it reads `fields` by reference, while the sink call below
    // moves them away.
    if (observer_) {
        observer_(service, kind, name, fields);
    }
    if (events_) {
        events_->post(service, kind, name, std::move(fields));
    }
}

void ServiceHost::openUrl(const std::string& address) {
    // rfind at position 0 tests only the start of the text, and the match is case-sensitive.
    const bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    if (!web) {
        Log::line("open address refused: not an http or https address");
        return;
    }
    Log::line("open address " + Log::cut(address)); // addresses come from the settings file
    if (urlOpener_) {
        urlOpener_(address);
    }
}

void ServiceHost::playHaptic(HapticPulse pulse) {
    ++hapticPulses_;
    if (hapticPlayer_) {
        hapticPlayer_(pulse);
    } else {
        Log::line("HapticFeedback is not support on this platform");
    }
}

void ServiceHost::onUpdate(float /*dt*/) {
    mainThread_.runPending();
}

} // namespace engine
