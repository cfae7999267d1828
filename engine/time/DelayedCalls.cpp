/*
 * Keeps calls by name in the order they were added and, on each pass, makes those whose time on
 * the scaled clock has come. Calls due in the same pass run in list order, not by due time.
 */
#include "engine/time/DelayedCalls.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace engine {

void DelayedCalls::add(Component& target, std::string operation, float delaySeconds) {
    calls_.push_back({Ref<Component>(target), std::move(operation), clock_.time() + delaySeconds});
}

void DelayedCalls::runDue() {
    const std::size_t count = calls_.size();
    const double now = clock_.time();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].dueTime > now) {
            continue;
        }
        // Finished entries are only marked here and erased after the loop, so the indices hold
        // while calls append.
        calls_[i].done = true;
        Component* target = calls_[i].target.get();
        if (target == nullptr) {
            continue; // its object was destroyed
        }
        const std::string operation = calls_[i].operation; // the call may add calls and move the list
        if (!target->callOperation(operation)) {
            Log::line("delayed call: no operation " + operation + " on " + target->gameObject().name());
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.done || !c.target; });
}

} // namespace engine
