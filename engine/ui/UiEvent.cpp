#include "engine/ui/UiEvent.h"

#include "engine/log/Log.h"

namespace engine {

void UiEvent::addListener(Listener listener) {
    if (!listener) {
        Log::line("ui: an empty action was not added to the event");
        return;
    }
    listeners_.push_back(std::move(listener));
}

void UiEvent::invoke() const {
    // A copy: listeners often remove listeners or destroy the button that owns this event.
    const std::vector<Listener> running = listeners_;
    for (const Listener& listener : running) {
        listener();
    }
}

} // namespace engine
