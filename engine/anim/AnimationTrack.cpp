/*
 * Keeps a track's keys in time order and interpolates between the two around a given time.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>

namespace engine {

AnimationTrack::AnimationTrack(Channel channel, std::string path, std::string property, std::vector<Key> keys)
    : channel_(channel), path_(std::move(path)), property_(std::move(property)), keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order and form an instant jump to the last
    // of them.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Needs at least one key; AnimationClip::addTrack ensures that for clip tracks.
AnimationTrack::Value AnimationTrack::sample(float time) const {
    // The first key after `time`; everything before it is behind the playhead.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    const Key& before = *(next - 1);
    if (next == keys_.end() || channel_ == Channel::Active) {
        return before.value;
    }
    // Greater than zero even with duplicate times, as before.time <= time < next->time. Keys 0 at
    // 0 s and -110 at 0.6 s give f = 0.5 and -55 at 0.3 s.
    const float span = next->time - before.time;
    const float f = (time - before.time) / span;
    Value v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i] = before.value[i] + (next->value[i] - before.value[i]) * f;
    }
    return v;
}

} // namespace engine
