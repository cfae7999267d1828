#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Clock;
class Component;

// The scene's delayed calls by name. A call added during a pass waits for the next pass, so a delay
// of 0 runs at the next pass.
class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    void add(Component& target, std::string operation, float delaySeconds);
    void runDue();
    std::size_t pending() const { return calls_.size(); }

private:
    struct Call {
        Ref<Component> target;
        std::string operation;
        double dueTime = 0.0;
        bool done = false;
    };

    const Clock& clock_;
    std::vector<Call> calls_;
};

} // namespace engine
