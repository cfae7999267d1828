/*
 * Feeds the scene's sound from an engine mixer to an SDL audio device. SDL calls fill() on its own
 * thread while commands arrive through apply(), so the two share mixer_ under the device lock,
 * which SDL holds during the callback. device_ stays 0 when audio cannot be opened, and attach()
 * and apply() then do nothing.
 */
#include "platform/sdl/SdlAudio.h"

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"

#include <span>
#include <string>

namespace platform {

namespace {
// About 12 ms a buffer: short enough that a tap is heard with it, long enough not to starve.
constexpr Uint16 bufferSamples = 512;
} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::line(std::string("sound unavailable: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = engine::AudioClip::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    wanted.callback = &SdlAudio::fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        engine::Log::line(std::string("sound unavailable: ") + SDL_GetError());
        // Undone here because the destructor quits the subsystem only when a device is open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        // Ends the callback before mixer_ is destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    // The length comes in bytes: 512 mono floats are 2048 bytes.
    static_cast<SdlAudio*>(self)->mixer_.mix(
        std::span<float>(out, static_cast<std::size_t>(bytes) / sizeof(float)));
}

void SdlAudio::apply(const std::function<void(engine::AudioMixer&)>& command) {
    if (device_ == 0) {
        return;
    }
    SDL_LockAudioDevice(device_);
    command(mixer_);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::attach(engine::Audio& audio) {
    if (available()) {
        audio.setOutput(this);
    }
}

void SdlAudio::detach(engine::Audio& audio) {
    // Cut off first, so that the scene cannot start a new sound after the mixer is told to stop.
    audio.setOutput(nullptr);
    apply([](engine::AudioMixer& mixer) {
        mixer.stopEffects();
        mixer.stopMusic(0.0F);
    });
}

} // namespace platform
