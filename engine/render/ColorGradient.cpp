/*
 * Keeps colour keys in time order and blends between the two that surround the requested time.
 * Each constructor leaves at least one key, which evaluate() needs to read the first and last.
 */
#include "engine/render/ColorGradient.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(Color from, Color to) : keys_{{0.0F, from}, {1.0F, to}} {}

ColorGradient::ColorGradient(std::vector<Key> keys) {
    if (keys.empty()) {
        Log::line("colour gradient: no keys; using white");
        // Leaves keys_ with its default single white key.
        return;
    }
    for (Key& key : keys) {
        key.time = Mathf::clamp01(key.time);
    }
    // Stable, so keys with equal times keep their given order and can form a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

Color ColorGradient::evaluate(float time) const {
    if (time <= keys_.front().time) {
        return keys_.front().color;
    }
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& next = keys_[i];
        if (time <= next.time) {
            const Key& previous = keys_[i - 1];
            const float span = next.time - previous.time;
            // Between keys at 0.2 and 0.6, a time of 0.3 blends a quarter of the way.
            return span > 0.0F ? Color::lerp(previous.color, next.color, (time - previous.time) / span)
                               : next.color;
        }
    }
    return keys_.back().color;
}

} // namespace engine
