#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {
class Audio;
}

namespace platform {

// The scene's sound through Web Audio: the page's audio context asks the mixer for each block on the
// main thread, where the scene's commands also run, so no lock is needed. Browsers start sound only
// after a gesture: the context resumes at the player's first tap, and plays silence until then.
class WebAudio : public engine::AudioOutput {
public:
    WebAudio();
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // The scene's sounds come here until detach.
    void attach(engine::Audio& audio);
    void detach(engine::Audio& audio);

    void apply(const std::function<void(engine::AudioMixer&)>& command) override;
    // Called by the page for each block of `count` mono samples.
    void fill(float* out, int count);

private:
    engine::AudioMixer mixer_;
    bool available_ = false;
};

} // namespace platform
