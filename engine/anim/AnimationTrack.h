#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {

// One animated value of a clip on one object, addressed by a child path from the animator's object
// ("" itself, "Lid", "Body/Lid"). Values are up to four floats so every channel shares one sampler:
// a vector uses three, a colour four, a float or the active flag one.
class AnimationTrack {
public:
    enum class Channel { LocalPosition, LocalEulerAngles, LocalScale, Active, Float, Color };
    using Value = std::array<float, 4>;
    struct Key {
        float time = 0.0F;
        Value value{};
    };

    // Keys are sorted by time; `property` names the registered setter of Float and Color tracks.
    AnimationTrack(Channel channel, std::string path, std::string property, std::vector<Key> keys);

    Channel channel() const { return channel_; }
    const std::string& path() const { return path_; }
    const std::string& property() const { return property_; }
    const std::vector<Key>& keys() const { return keys_; }

    // Linear between keys (Euler angles per component, the active flag steps), held before the first
    // key and after the last.
    Value sample(float time) const;

private:
    Channel channel_;
    std::string path_;
    std::string property_;
    std::vector<Key> keys_;
};

} // namespace engine
