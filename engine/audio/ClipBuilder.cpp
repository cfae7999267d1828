/*
 * Sums tones and filtered noise into one sample buffer and hands it over as a finished clip. Both
 * add methods turn seconds into sample indices through first, which clamps to the buffer, so a
 * sound running past the end is cut short. Overlaps may exceed 1 on the way, because build
 * rescales the whole buffer at the end. The noise state runs on from burst to burst, so the order
 * of noise calls changes the sound.
 */
#include "engine/audio/ClipBuilder.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float rate = static_cast<float>(AudioClip::sampleRate);

float wave(Wave shape, float phase) {
    switch (shape) {
    case Wave::Sine:
        return std::sin(phase * 2.0F * Mathf::pi);
    case Wave::Triangle:
        return 1.0F - 4.0F * std::abs(phase - 0.5F);
    case Wave::Square:
        return phase < 0.5F ? 1.0F : -1.0F;
    case Wave::Saw:
        return 2.0F * phase - 1.0F;
    }
    return 0.0F;
}

} // namespace

// Setting the low bit keeps the state off zero, where xorshift would stay forever; seeds 2 and 3
// therefore give the same noise.
ClipBuilder::ClipBuilder(float seconds, std::uint32_t noiseSeed)
    : samples_(static_cast<std::size_t>(std::max(0.0F, seconds) * rate), 0.0F), noiseState_(noiseSeed | 1U) {}

std::size_t ClipBuilder::first(float at) const {
    return std::min(samples_.size(), static_cast<std::size_t>(std::max(0.0F, at) * rate));
}

float ClipBuilder::nextNoise() {
    // xorshift32: cheap, and the same clip for the same seed
    noiseState_ ^= noiseState_ << 13U;
    noiseState_ ^= noiseState_ >> 17U;
    noiseState_ ^= noiseState_ << 5U;
    return static_cast<float>(noiseState_) / 2147483648.0F - 1.0F;
}

ClipBuilder& ClipBuilder::add(const Tone& tone) {
    const std::size_t begin = first(tone.at);
    const std::size_t end = first(tone.at + tone.length);
    float phase = 0.0F;
    for (std::size_t i = begin; i < end; ++i) {
        const float t = static_cast<float>(i - begin) / rate;
        const float along = t / tone.length;
        // The glide is even in pitch: from 220 to 880 Hz it passes 440 halfway. fromHz must not be
        // zero.
        float hz = tone.fromHz * std::pow(tone.toHz / tone.fromHz, along);
        hz *= 1.0F + tone.vibratoDepth * std::sin(2.0F * Mathf::pi * tone.vibratoHz * t);
        samples_[i] += tone.gain * tone.envelope.at(t, tone.length) * wave(tone.wave, phase);
        // Summing small steps keeps the wave continuous while the pitch changes; the wrap holds
        // phase in 0 to 1, as wave expects.
        phase += hz / rate;
        phase -= std::floor(phase);
    }
    return *this;
}

ClipBuilder& ClipBuilder::add(const Noise& noise) {
    const std::size_t begin = first(noise.at);
    const std::size_t end = first(noise.at + noise.length);
    float filtered = 0.0F;
    for (std::size_t i = begin; i < end; ++i) {
        const float t = static_cast<float>(i - begin) / rate;
        const float brightness = Mathf::lerp(noise.fromBrightness, noise.toBrightness, t / noise.length);
        const float k = std::clamp(brightness * brightness, 0.001F, 1.0F);
        filtered += k * (nextNoise() - filtered);
        samples_[i] += noise.gain * noise.envelope.at(t, noise.length) * filtered;
    }
    return *this;
}

AudioClip ClipBuilder::build(float peak, bool looping) {
    float loudest = 0.0F;
    for (const float s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer stays as it is, with no division by zero.
    if (loudest > 0.0F) {
        const float scale = peak / loudest;
        for (float& s : samples_) {
            s *= scale;
        }
    }
    AudioClip clip;
    clip.samples = std::move(samples_);
    clip.looping = looping;
    samples_.clear();
    return clip;
}

} // namespace engine
