/*
 * Forwards configuration and queries to a tween held by a TweenSystem, using the system pointer
 * and the id. The record is looked up again on each call, because the system keeps records in
 * vectors that move them as they grow or shrink. Chained setters take effect before the first
 * step, since add() only stores the tween.
 */
#include "engine/fx/TweenHandle.h"

#include "engine/fx/TweenSystem.h"

namespace engine {

TweenRecord* TweenHandle::record() const {
    return system_ == nullptr ? nullptr : system_->find(id_);
}

TweenHandle& TweenHandle::setEase(Ease ease) {
    if (TweenRecord* r = record()) {
        r->ease = ease;
    }
    return *this;
}

// Before the start, the new delay replaces whatever wait was left, without crediting time already
// waited. After it, the value only matters to a later restart.
TweenHandle& TweenHandle::setDelay(float seconds) {
    if (TweenRecord* r = record()) {
        r->delay = seconds;
        if (!r->started) {
            r->delayLeft = seconds;
        }
    }
    return *this;
}

TweenHandle& TweenHandle::setOnComplete(std::function<void()> onComplete) {
    if (TweenRecord* r = record()) {
        r->onComplete = std::move(onComplete);
    }
    return *this;
}

TweenHandle& TweenHandle::setOnUpdate(std::function<void(float)> onUpdate) {
    if (TweenRecord* r = record()) {
        r->onUpdate = std::move(onUpdate);
    }
    return *this;
}

TweenHandle& TweenHandle::setLoopCount(int count) {
    if (TweenRecord* r = record()) {
        r->legs = count > 0 ? count : 0;
        r->pingPong = false;
    }
    return *this;
}

// A round trip is two legs, so 3 trips store 6.
TweenHandle& TweenHandle::setLoopPingPong(int roundTrips) {
    if (TweenRecord* r = record()) {
        r->legs = roundTrips > 0 ? 2 * roundTrips : 0;
        r->pingPong = true;
    }
    return *this;
}

TweenHandle& TweenHandle::setIgnoreTimeScale(bool ignore) {
    if (TweenRecord* r = record()) {
        r->ignoreTimeScale = ignore;
    }
    return *this;
}

TweenHandle& TweenHandle::setTag(std::string tag) {
    if (TweenRecord* r = record()) {
        r->tag = std::move(tag);
    }
    return *this;
}

// Passing true for a finished tween that was kept releases it: the system erases it at the end of
// its next pass.
TweenHandle& TweenHandle::setAutoKill(bool autoKill) {
    if (TweenRecord* r = record()) {
        r->autoKill = autoKill;
    }
    return *this;
}

bool TweenHandle::isTweening() const {
    return system_ != nullptr && system_->isTweening(id_);
}

void TweenHandle::cancel() {
    if (system_ != nullptr) {
        system_->cancel(id_);
    }
}

void TweenHandle::restart() {
    if (system_ != nullptr) {
        system_->restart(id_);
    }
}

} // namespace engine
