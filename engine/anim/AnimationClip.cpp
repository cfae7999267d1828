/*
 * Builds clips from typed keys and works out which events a stretch of playback passes. The typed
 * add methods convert their keys to the common four-float form and go through addTrack(), which
 * refuses empty tracks; addEvent() keeps events_ sorted as it inserts. eventsBetween() splits a
 * span of unbounded state time into passes over the clip and lets eventsInPass() collect matches
 * in clip time.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

AnimationTrack::Value pack(Vector3 v) {
    return {v.x, v.y, v.z, 0.0F};
}
AnimationTrack::Value pack(Color c) {
    return {c.r, c.g, c.b, c.a};
}
AnimationTrack::Value pack(float f) {
    return {f, 0.0F, 0.0F, 0.0F};
}
// Must stay on either side of the 0.5 cut with which AnimationBinding::write turns the float back
// into a flag.
AnimationTrack::Value pack(bool b) {
    return {b ? 1.0F : 0.0F, 0.0F, 0.0F, 0.0F};
}

template <class T> std::vector<AnimationTrack::Key> packKeys(const std::vector<AnimationKey<T>>& keys) {
    std::vector<AnimationTrack::Key> packed;
    packed.reserve(keys.size());
    for (const AnimationKey<T>& k : keys) {
        packed.push_back({k.time, pack(k.value)});
    }
    return packed;
}

} // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    if (length_ < 0.0F) {
        // Reads name_ because the parameter has already been moved from.
        Log::line("animation clip " + name_ + ": negative length taken as 0");
        length_ = 0.0F;
    }
}

AnimationClip& AnimationClip::addTrack(AnimationTrack::Channel channel, std::string path,
                                       std::string property, std::vector<AnimationTrack::Key> keys) {
    // AnimationTrack::sample() reads the first key without checking, so a track with no keys must
    // not get into the clip.
    if (keys.empty()) {
        Log::line("animation clip " + name_ + ": track for \"" + path + "\" has no keys, ignored");
        return *this;
    }
    tracks_.emplace_back(channel, std::move(path), std::move(property), std::move(keys));
    return *this;
}

AnimationClip& AnimationClip::addLocalPosition(std::string path,
                                               const std::vector<AnimationKey<Vector3>>& keys) {
    return addTrack(AnimationTrack::Channel::LocalPosition, std::move(path), {}, packKeys(keys));
}

AnimationClip& AnimationClip::addLocalEulerAngles(std::string path,
                                                  const std::vector<AnimationKey<Vector3>>& keys) {
    return addTrack(AnimationTrack::Channel::LocalEulerAngles, std::move(path), {}, packKeys(keys));
}

AnimationClip& AnimationClip::addLocalScale(std::string path,
                                            const std::vector<AnimationKey<Vector3>>& keys) {
    return addTrack(AnimationTrack::Channel::LocalScale, std::move(path), {}, packKeys(keys));
}

AnimationClip& AnimationClip::addActive(std::string path, const std::vector<AnimationKey<bool>>& keys) {
    return addTrack(AnimationTrack::Channel::Active, std::move(path), {}, packKeys(keys));
}

AnimationClip& AnimationClip::addFloat(std::string path, std::string property,
                                       const std::vector<AnimationKey<float>>& keys) {
    return addTrack(AnimationTrack::Channel::Float, std::move(path), std::move(property), packKeys(keys));
}

AnimationClip& AnimationClip::addColor(std::string path, std::string property,
                                       const std::vector<AnimationKey<Color>>& keys) {
    return addTrack(AnimationTrack::Channel::Color, std::move(path), std::move(property), packKeys(keys));
}

AnimationClip& AnimationClip::addEvent(float time, std::string operationName) {
    if (time < 0.0F || time > length_) {
        Log::line("animation clip " + name_ + ": event " + operationName + " at " + std::to_string(time) +
                  " s lies outside the clip, clamped");
        // The constructor keeps length_ at 0 or above, so the bounds are in order, as std::clamp
        // requires. In a clip of length 1, an event at 1.5 lands at 1.
        time = std::clamp(time, 0.0F, length_);
    }
    // Inserting after events of equal time keeps those in the order they were added, which is also
    // the order they are reported in.
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, AnimationEvent{time, std::move(operationName)});
    return *this;
}

// Collects events in (from, to], or [from, to] with includeStart. The open start keeps an event
// that ended one update from being reported again by the next.
void AnimationClip::eventsInPass(double from, double to, bool includeStart,
                                 std::vector<const AnimationEvent*>& out) const {
    for (const AnimationEvent& e : events_) {
        const double t = e.time;
        if ((t > from || (includeStart && t >= from)) && t <= to) {
            out.push_back(&e);
        }
    }
}

// Appends to `out` without clearing it. The pointers refer into events_, so a later addEvent() may
// invalidate them.
void AnimationClip::eventsBetween(double from, double to, bool includeStart, bool loop,
                                  std::vector<const AnimationEvent*>& out) const {
    if (events_.empty() || to < from) {
        return;
    }
    const double length = length_;
    if (!loop || length <= 0.0) {
        // A clip that plays once stops yielding events when `from` reaches its length, however
        // long the state lasts. Zero-length clips come here even when looping, which avoids
        // dividing by zero below; their events at 0 are reported if the start is included.
        eventsInPass(from, std::min(to, length), includeStart, out);
        return;
    }
    // Walk the passes the playhead touched; the boundary between two passes is both the end of the
    // one and the start of the next.
    const auto firstPass = static_cast<long long>(std::floor(from / length));
    const auto lastPass = static_cast<long long>(std::floor(to / length));
    // With length 1, going from 0.75 to 1.25 covers pass 0 over (0.75, 1] and pass 1 over [0,
    // 0.25], so events at the clip's end and at its start are both reported, in that order.
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        const double start = static_cast<double>(pass) * length;
        const bool fromInside = pass == firstPass;
        const double passFrom = fromInside ? from - start : 0.0;
        // Passes entered by wrapping include time 0. If `to` is exactly 1 in a clip of length 1,
        // the event at 0 is reported now; the next call starts at 1 with an open start and does
        // not repeat it.
        const bool passIncludesStart = fromInside ? includeStart : true;
        eventsInPass(passFrom, std::min(to - start, length), passIncludesStart, out);
    }
}

} // namespace engine
