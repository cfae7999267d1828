/*
 * Sums effect voices, the current music and the loops fading out into one mono buffer, then
 * applies the master gain and clamps. A stream without a clip is a free slot. Stopping only starts
 * a fade, and the slot is freed inside mix() once that fade settles, so sounds end without a
 * click. Pausing works through the master gain and leaves each stream at its position.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool AudioMixer::Stream::addTo(std::span<float> out) {
    const std::vector<float>& s = clip->samples;
    const auto length = static_cast<double>(s.size());
    for (float& o : out) {
        // A loop reads across its seam; a one-shot ends on its last pair of samples.
        if (position >= (clip->looping ? length : length - 1.0)) {
            if (!clip->looping || s.size() < 2) {
                clip.reset();
                return false;
            }
            // Subtracting the length keeps the fraction, so the loop stays in step: with 100
            // samples, 100.4 becomes 0.4.
            position -= length;
        }
        // Interpolates between neighbours: at position 2.25, samples of 0.4 and 0.8 give 0.5. Just
        // a loop can reach the last sample here, and it blends towards the first.
        const auto i = static_cast<std::size_t>(position);
        const auto f = static_cast<float>(position - static_cast<double>(i));
        const float a = s[i];
        const float b = i + 1 < s.size() ? s[i + 1] : s[0];
        o += (a + (b - a) * f) * volume * fade.next();
        position += step;
        if (stopping && fade.settled()) {
            clip.reset();
            return false;
        }
    }
    return true;
}

void AudioMixer::Stream::stop(float samples) {
    stopping = true;
    fade.to(0.0F, std::max(1.0F, samples));
}

// Stopping voices don't count as live. At the limit the oldest live voice starts to fade, but its
// slot isn't the one returned: the new sound takes an empty slot or, failing that, the quietest
// voice that was already stopping. Null means neither exists.
AudioMixer::Stream* AudioMixer::freeVoice() {
    int live = 0;
    Stream* oldest = nullptr;
    Stream* quietest = nullptr;
    Stream* free = nullptr;
    for (Stream& v : voices_) {
        if (!v.clip) {
            free = free != nullptr ? free : &v;
        } else if (!v.stopping) {
            ++live;
            oldest = oldest == nullptr || v.started < oldest->started ? &v : oldest;
        } else if (quietest == nullptr || v.fade.value() < quietest->fade.value()) {
            quietest = &v;
        }
    }
    if (live >= maxVoices && oldest != nullptr) {
        oldest->stop(samples(clickFreeSeconds));
    }
    return free != nullptr ? free : quietest;
}

// Sounds that arrive during a pause are dropped, not queued. Pitch becomes the step through the
// samples, so 2 plays in half the time; the floor of 0.01 keeps the position moving forward.
void AudioMixer::play(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    if (!clip || clip->samples.empty() || paused_) {
        return;
    }
    Stream* v = freeVoice();
    if (v == nullptr) {
        return;
    }
    *v = Stream{std::move(clip), 0.0, std::max(0.01F, pitch), volume, Ramp(0.0F), ++playCount_, false};
    // The fade-in is a quarter of the stopping fade, which keeps the attack of short effects.
    v->fade.to(1.0F, samples(clickFreeSeconds) * 0.25F);
}

void AudioMixer::playMusic(std::shared_ptr<const AudioClip> clip, float fadeSeconds) {
    if (music_.clip == clip && !music_.stopping) {
        return;
    }
    // Moves the old loop to a fading slot before music_ is overwritten; both fades get the same
    // length, which makes the cross-fade. A null or empty clip therefore just stops the music.
    stopMusic(fadeSeconds);
    if (!clip || clip->samples.empty()) {
        return;
    }
    music_ = Stream{std::move(clip), 0.0, 1.0F, 1.0F, Ramp(0.0F), ++playCount_, false};
    music_.fade.to(1.0F, samples(std::max(fadeSeconds, clickFreeSeconds)));
}

void AudioMixer::stopMusic(float fadeSeconds) {
    if (!music_.clip) {
        return;
    }
    // With every slot fading, the quietest one gives way: by then it is near silence.
    auto slot =
        std::min_element(fadingMusic_.begin(), fadingMusic_.end(), [](const Stream& a, const Stream& b) {
            // An empty slot counts as -1, below a silent one at 0, so free slots are taken first.
            return (a.clip ? a.fade.value() : -1.0F) < (b.clip ? b.fade.value() : -1.0F);
        });
    *slot = std::move(music_);
    slot->stop(samples(std::max(fadeSeconds, clickFreeSeconds)));
    music_ = Stream{};
}

void AudioMixer::stopEffects() {
    for (Stream& v : voices_) {
        if (v.clip) {
            v.stop(samples(clickFreeSeconds));
        }
    }
}

void AudioMixer::setPaused(bool paused) {
    paused_ = paused;
    master_.to(paused ? 0.0F : 1.0F, samples(clickFreeSeconds));
}

void AudioMixer::mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0F);
    // Paused, only the fade to silence plays; everything holds its place after it.
    const std::span<float> heard = paused_ ? out.first(std::min(out.size(), master_.remaining())) : out;
    // With 300 samples of fade left and a buffer of 512, the first 300 are mixed and the rest stay
    // zero. Once the fade is over nothing is read, so no position advances.
    if (heard.empty()) {
        return;
    }
    for (Stream& v : voices_) {
        if (v.clip) {
            v.addTo(heard);
        }
    }
    if (music_.clip) {
        music_.addTo(heard);
    }
    for (Stream& m : fadingMusic_) {
        if (m.clip) {
            m.addTo(heard);
        }
    }
    for (float& o : heard) {
        // The master gain steps once per output sample, after the sum, so all streams share it.
        // Three streams at 0.6 add up to 1.8 and are clamped to 1.
        o = std::clamp(o * master_.next(), -1.0F, 1.0F);
    }
}

int AudioMixer::playingVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Stream& v) { return v.clip && !v.stopping; }));
}

} // namespace engine
