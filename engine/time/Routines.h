#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <vector>

namespace engine {

class Clock;
class Component;
class GameObject;

// The scene's running routines. A routine is resumed at the earliest in the frame after it suspended.
class Routines {
public:
    explicit Routines(const Clock& clock) : clock_(clock) {}
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    void start(Component& owner, Routine routine);
    void runDue();
    void stopOwnedBy(const Component& owner);
    void stopOwnedBy(const GameObject& object);
    std::size_t running() const;

private:
    struct Entry {
        Ref<Component> owner;
        const GameObject* object = nullptr;
        Routine::Handle handle;
        std::int64_t suspendedFrame = 0;
        // Stopping only marks the entry: the routine may be the one running right now.
        bool stopped = false;
    };

    void finish(Entry& entry);
    bool due(const Entry& entry) const;

    const Clock& clock_;
    std::vector<Entry> entries_;
};

} // namespace engine
