#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of actions run together, such as a button's click.
class UiEvent {
public:
    using Listener = std::function<void()>;

    // An empty action is refused with a log line.
    void addListener(Listener listener);
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    // Runs the actions listed when it starts; a listener may change the list meanwhile.
    void invoke() const;

private:
    std::vector<Listener> listeners_;
};

} // namespace engine
