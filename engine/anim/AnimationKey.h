#pragma once

namespace engine {

// One keyframe of a clip track as content writes it: a clip time in seconds and the value there.
template <class T> struct AnimationKey {
    float time = 0.0F;
    T value{};
};

} // namespace engine
