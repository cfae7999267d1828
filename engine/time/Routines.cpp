/*
 * Owns the coroutine frames of started routines and resumes the due ones once per pass. Starting
 * runs a routine at once up to its first wait, and only one that is still alive then enters the
 * list. Stopping sets a mark; the frame is destroyed by a later pass, after the current resume, or
 * with this object.
 */
#include "engine/time/Routines.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

Routines::~Routines() {
    for (Entry& e : entries_) {
        finish(e);
    }
}

void Routines::start(Component& owner, Routine routine) {
    // From here the handle has no other owner, so each path below must destroy it or store it.
    Routine::Handle handle = routine.release();
    if (!owner.gameObject().activeInHierarchy()) {
        Log::line("routine not started: " + owner.gameObject().name() + " is inactive");
        handle.destroy();
        return;
    }
    handle.promise().clock = &clock_;
    handle.resume();
    // Its first steps may have finished it or deactivated its own object.
    if (handle.done() || !owner.alive() || !owner.gameObject().activeInHierarchy()) {
        handle.destroy();
        return;
    }
    entries_.push_back({Ref<Component>(owner), &owner.gameObject(), handle, clock_.frameCount()});
}

bool Routines::due(const Entry& e) const {
    const auto& p = e.handle.promise();
    // A routine that waits 0 seconds in frame 10 is thus resumed in frame 11 at the earliest.
    if (e.suspendedFrame >= clock_.frameCount()) {
        return false; // waits for the next frame, whatever it asked for
    }
    return p.waitsForFrame || p.wakeTime <= clock_.time();
}

void Routines::runDue() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle) {
            continue;
        }
        // Deactivating the object ends its routines at the next pass; they do not pause and
        // continue later.
        if (entries_[i].stopped || !entries_[i].owner || !entries_[i].object->activeInHierarchy()) {
            finish(entries_[i]);
            continue;
        }
        if (!due(entries_[i])) {
            continue;
        }
        // Copied out because the entry may move in memory while the routine runs.
        Routine::Handle h = entries_[i].handle;
        h.promise().waitsForFrame = false;
        entries_[i].suspendedFrame = clock_.frameCount();
        h.resume(); // may start or stop routines and move the list
        // Now suspended again, a routine that stopped itself can be destroyed.
        if (h.done() || entries_[i].stopped) {
            finish(entries_[i]);
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void Routines::finish(Entry& entry) {
    if (entry.handle) {
        entry.handle.destroy();
        entry.handle = nullptr;
    }
}

void Routines::stopOwnedBy(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.owner.get() == &owner) {
            e.stopped = true;
        }
    }
}

void Routines::stopOwnedBy(const GameObject& object) {
    for (Entry& e : entries_) {
        if (e.object == &object) {
            e.stopped = true;
        }
    }
}

std::size_t Routines::running() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return e.handle && !e.stopped; }));
}

} // namespace engine
