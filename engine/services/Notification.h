#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers for one kind of service notification. Handlers subscribed while a notification
// is being delivered are not called for that one.
template <class... Args> class Notification {
public:
    using Handler = std::function<void(Args...)>;

    void subscribe(Handler handler) {
        if (handler) {
            handlers_.push_back(std::move(handler));
        }
    }

    void notify(const Args&... args) const {
        const std::vector<Handler> current = handlers_;
        for (const Handler& handler : current) {
            handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace engine
