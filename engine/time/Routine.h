#pragma once

#include <coroutine>

namespace engine {

class Clock;

// A resumable routine: a C++20 coroutine that waits with `co_await WaitForSeconds{t}` or
// `co_await WaitForFrame{}` between its steps. Start it with Component::startRoutine.
class Routine {
public:
    struct promise_type {
        const Clock* clock = nullptr;
        double wakeTime = 0.0;
        bool waitsForFrame = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Suspends for this many seconds of scaled game time.
struct WaitForSeconds {
    float seconds = 0.0F;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspends until the next frame's pass over routines.
struct WaitForFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitsForFrame = true; }
    void await_resume() const noexcept {}
};

} // namespace engine
