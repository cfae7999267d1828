#pragma once

#include <functional>

namespace engine {

class AudioMixer;

// Where the scene's sounds are heard: the platform's device, whose mixer runs on the device's own
// thread. Commands reach that mixer only through `apply`, which holds the device while they run.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void apply(const std::function<void(AudioMixer&)>& command) = 0;
};

} // namespace engine
