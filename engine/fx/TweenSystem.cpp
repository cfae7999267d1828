/*
 * Holds a scene's tweens and advances the running ones once per frame. onUpdate() passes each to
 * step(), which spends the delay, runs the starter once, counts finished legs and then calls
 * show() or finish(). Callbacks may add, cancel or restart tweens in the middle of a pass, so new
 * records wait in added_ and cancelled ones are only marked. Both lists are merged and cleaned up
 * after the pass, which keeps references to records in tweens_ valid while it runs.
 */
#include "engine/fx/TweenSystem.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Program-wide, so an id never names a tween of another scene.
int nextTweenId = 1;
// Sums of frame times land a hair short of exact multiples; a tween should not wait a frame for it.
constexpr double timeTolerance = 1e-6;

// Finished tweens with autoKill on stop being held at once, even before they are erased, so
// lookups and restarts no longer find them.
bool held(const TweenRecord& r) {
    return r.phase == TweenRecord::Phase::Running || (r.phase == TweenRecord::Phase::Finished && !r.autoKill);
}

} // namespace

TweenHandle TweenSystem::add(TweenRecord record) {
    record.id = nextTweenId++;
    if (record.duration < 0.0F) {
        Log::line("tween: negative duration taken as 0");
        record.duration = 0.0F;
    }
    record.delayLeft = record.delay;
    // Pushing onto tweens_ during a pass could reallocate it under the loop in onUpdate() and the
    // record being stepped.
    const int id = record.id;
    (walking_ ? added_ : tweens_).push_back(std::move(record));
    return {*this, id};
}

TweenRecord* TweenSystem::find(int id) {
    TweenRecord* found = nullptr;
    forEachHeld([id](const TweenRecord& r) { return r.id == id; }, [&found](TweenRecord& r) { found = &r; });
    return found;
}

// Walks by index and reads the size again each turn, because rewind() can run a value tween's
// callback and that may add to the list.
template <class Match, class Act> int TweenSystem::forEachHeld(const Match& match, const Act& act) {
    int affected = 0;
    for (std::vector<TweenRecord>* list : {&tweens_, &added_}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            TweenRecord& r = (*list)[i];
            if (held(r) && match(r)) {
                act(r);
                ++affected;
            }
        }
    }
    return affected;
}

// Kept finished tweens are held but do not count here.
template <class Match> bool TweenSystem::anyRunning(const Match& match) const {
    const auto running = [&match](const TweenRecord& r) {
        return r.phase == TweenRecord::Phase::Running && match(r);
    };
    return std::any_of(tweens_.begin(), tweens_.end(), running) ||
           std::any_of(added_.begin(), added_.end(), running);
}

bool TweenSystem::cancel(int id) {
    return forEachHeld([id](const TweenRecord& r) { return r.id == id; },
                       [](TweenRecord& r) { r.phase = TweenRecord::Phase::Cancelled; }) > 0;
}

int TweenSystem::cancel(std::string_view tag) {
    return forEachHeld([tag](const TweenRecord& r) { return r.tag == tag; },
                       [](TweenRecord& r) { r.phase = TweenRecord::Phase::Cancelled; });
}

int TweenSystem::cancel(const GameObject& target) {
    return forEachHeld([&target](const TweenRecord& r) { return r.hasTarget && r.target.get() == &target; },
                       [](TweenRecord& r) { r.phase = TweenRecord::Phase::Cancelled; });
}

bool TweenSystem::isTweening(int id) const {
    return anyRunning([id](const TweenRecord& r) { return r.id == id; });
}

bool TweenSystem::isTweening(std::string_view tag) const {
    return anyRunning([tag](const TweenRecord& r) { return r.tag == tag; });
}

bool TweenSystem::isTweening(const GameObject& target) const {
    return anyRunning([&target](const TweenRecord& r) { return r.hasTarget && r.target.get() == &target; });
}

// Leaves started and apply alone, so the starter does not run again and the replay uses the start
// value captured the first time.
void TweenSystem::rewind(TweenRecord& r) {
    r.delayLeft = r.delay;
    r.elapsed = 0.0;
    r.legsDone = 0;
    r.phase = TweenRecord::Phase::Running;
    // Back to the start values at once, as it began; a tween still in its first delay has none yet.
    if (r.apply && (!r.hasTarget || r.target)) {
        r.apply(0.0F);
    }
}

bool TweenSystem::restart(int id) {
    return forEachHeld([id](const TweenRecord& r) { return r.id == id; }, rewind) > 0;
}

int TweenSystem::restart(std::string_view tag) {
    return forEachHeld([tag](const TweenRecord& r) { return r.tag == tag; }, rewind);
}

std::size_t TweenSystem::count() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), held) +
                                    std::count_if(added_.begin(), added_.end(), held));
}

// Odd legs of a ping-pong run backwards: a quarter of the way through the second leg, legsDone is
// 1 and the result is 0.75. Callers need a duration above 0; step() finishes zero-length tweens
// before getting here.
float TweenSystem::progress(const TweenRecord& r) {
    const auto raw = static_cast<float>(r.elapsed / r.duration);
    return r.pingPong && r.legsDone % 2 == 1 ? 1.0F - raw : raw;
}

void TweenSystem::show(TweenRecord& r, float eased) {
    if (r.apply) {
        r.apply(eased);
    }
    // The phase is tested after apply, since a value tween's callback may just have cancelled it.
    if (r.onUpdate && r.phase == TweenRecord::Phase::Running) {
        // Moved out while it runs: the callback may give the tween a new one.
        auto update = std::move(r.onUpdate);
        update(r.from + (r.to - r.from) * eased);
        if (!r.onUpdate) {
            r.onUpdate = std::move(update);
        }
    }
}

// Shows the exact end value instead of the last computed progress. A ping-pong that played an even
// number of legs ends at its start, hence 0.
void TweenSystem::finish(TweenRecord& r) {
    const bool backAtStart = r.pingPong && r.legsDone % 2 == 0;
    show(r, backAtStart ? 0.0F : Easing::evaluate(r.ease, 1.0F));
    if (r.phase != TweenRecord::Phase::Running) {
        return; // cancelled from its own update: cancelled tweens never complete
    }
    // Set before the callback, so that onComplete sees the tween as no longer running and can
    // restart it if it is kept.
    r.phase = TweenRecord::Phase::Finished;
    if (r.onComplete) {
        auto complete = std::move(r.onComplete);
        complete();
        if (!r.onComplete) {
            r.onComplete = std::move(complete); // kept for a restart
        }
    }
}

void TweenSystem::step(TweenRecord& r, double scaledDt, double unscaledDt) {
    if (r.hasTarget && !r.target) {
        r.phase = TweenRecord::Phase::Cancelled;
        return;
    }
    double dt = r.ignoreTimeScale ? unscaledDt : scaledDt;
    if (r.delayLeft > 0.0) {
        r.delayLeft -= dt;
        if (r.delayLeft > timeTolerance) {
            return;
        }
        // Time beyond the delay counts towards the tween: with 0.01 s left and a 0.016 s frame,
        // 0.006 s is carried over.
        dt = std::max(-r.delayLeft, 0.0);
        r.delayLeft = 0.0;
    }
    if (!r.started) {
        r.started = true;
        if (r.start) {
            r.apply = r.start();
        }
    }
    r.elapsed += dt;
    // One long frame can cover several legs. With a duration of 0.5, three legs and 1.2 s elapsed,
    // two legs are counted and 0.2 s remains, a progress of 0.4. The zero-duration test also ends
    // the loop, as subtracting 0 would never do so.
    while (r.elapsed + timeTolerance >= r.duration) {
        ++r.legsDone;
        if (r.duration <= 0.0F || (r.legs > 0 && r.legsDone >= r.legs)) {
            finish(r);
            return;
        }
        r.elapsed -= r.duration;
    }
    show(r, Easing::evaluate(r.ease, progress(r)));
}

void TweenSystem::onUpdate(float dt) {
    walking_ = true;
    const double unscaled = scene().clock().unscaledDeltaTime();
    for (TweenRecord& r : tweens_) {
        if (r.phase == TweenRecord::Phase::Running) {
            step(r, dt, unscaled);
        }
    }
    walking_ = false;
    std::move(added_.begin(), added_.end(), std::back_inserter(tweens_));
    added_.clear();
    // Runs last, when no reference into the list is in use; it also removes tweens cancelled since
    // the previous pass.
    std::erase_if(tweens_, [](const TweenRecord& r) { return !held(r); });
}

} // namespace engine
