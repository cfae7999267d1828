/*
 * Holds the parts of a routine that manage its coroutine frame's lifetime and set the time at
 * which it wakes.
 */
#include "engine/time/Routine.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    Log::line("routine: unhandled exception");
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.waitsForFrame = false;
    // The clock must be set before the body first runs; suspending at the start leaves
    // Routines::start time to do so.
    p.wakeTime = p.clock->time() + seconds;
}

} // namespace engine
