#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

namespace engine {
class Audio;
}

namespace platform {

// The scene's sound on the default SDL audio device: the mixer runs in the device's callback, the
// scene's commands reach it under the device lock. Without a device the scene plays on silently.
class SdlAudio : public engine::AudioOutput {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // The scene's sounds come here until detach.
    void attach(engine::Audio& audio);
    void detach(engine::Audio& audio);
    bool available() const { return device_ != 0; }

    void apply(const std::function<void(engine::AudioMixer&)>& command) override;

private:
    static void fill(void* self, Uint8* stream, int bytes);

    engine::AudioMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace platform
