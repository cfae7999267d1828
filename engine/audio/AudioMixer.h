#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Ramp.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

// Mixes the sound effects and the music into one mono stream at AudioClip::sampleRate. A few
// voices play effects at once; a new effect beyond them fades the oldest out. One music loop plays
// at a time, the one before it fading out under it. Every start, stop and switch is a short ramp.
// Not thread-safe: the platform locks around it.
class AudioMixer {
public:
    static constexpr int maxVoices = 8;
    static constexpr float clickFreeSeconds = 0.008F; // the ramp that stands for "at once"

    // `pitch` scales the playback rate (2 is an octave up).
    void play(std::shared_ptr<const AudioClip> clip, float volume, float pitch);
    void playMusic(std::shared_ptr<const AudioClip> clip, float fadeSeconds);
    void stopMusic(float fadeSeconds);
    void stopEffects();
    // Paused, the output fades to silence and nothing moves on until resumed.
    void setPaused(bool paused);

    // Adds nothing: writes `out` with the mix of the next out.size() samples.
    void mix(std::span<float> out);

    int playingVoices() const;

private:
    struct Stream {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        float step = 1.0F;
        float volume = 1.0F;
        Ramp fade;
        std::uint64_t started = 0;
        bool stopping = false;

        // Adds this stream's next `frames` samples into `out`; false once it has ended.
        bool addTo(std::span<float> out);
        void stop(float samples);
    };
    // Fading voices need somewhere to finish while the new ones start.
    static constexpr int voiceSlots = maxVoices + 4;

    Stream* freeVoice();
    static float samples(float seconds) { return seconds * static_cast<float>(AudioClip::sampleRate); }

    std::array<Stream, voiceSlots> voices_;
    Stream music_;
    // Loops on their way out; a quick run of switches may leave more than one.
    std::array<Stream, 3> fadingMusic_;
    Ramp master_{1.0F};
    bool paused_ = false;
    std::uint64_t playCount_ = 0;
};

} // namespace engine
