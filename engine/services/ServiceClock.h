#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Seconds on a clock chosen by the owner of a service, so tests and the game decide what time it is.
using ServiceClock = std::function<double()>;

inline ServiceClock steadyServiceClock() {
    return [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
}

// Seconds since the Unix epoch: the one clock whose readings still mean something in the next run.
inline ServiceClock wallServiceClock() {
    return [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
}

} // namespace engine
