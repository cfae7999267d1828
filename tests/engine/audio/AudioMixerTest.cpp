/*
 * Renders an AudioMixer into plain sample buffers, with no device, and looks at the samples. Tests
 * queue constant-valued clips, pull blocks with mixed(), and pass the last sample of one block to
 * largestStep() with the next, so a jump at the block border is seen as well. The mixer moves on
 * by the length of each block, so the order and length of the mixed() calls are the timeline of a
 * test. The last test checks synthesised clips instead.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/ClipBuilder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Every sample has the same value, so any change in the output comes from the mixer's gains and
// not from the clip. The length is cut down to whole samples.
std::shared_ptr<const AudioClip> constant(float value, float seconds, bool looping = false) {
    AudioClip clip;
    clip.samples.assign(static_cast<std::size_t>(seconds * AudioClip::sampleRate), value);
    clip.looping = looping;
    return std::make_shared<const AudioClip>(std::move(clip));
}

// The buffer's size decides how much time passes; the next call goes on where this one ended.
std::vector<float> mixed(AudioMixer& mixer, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * AudioClip::sampleRate));
    mixer.mix(out);
    return out;
}

// Needs at least one sample. The default of 0 treats what came before as silence, so an abrupt
// start counts as a step too.
float largestStep(const std::vector<float>& samples, float before = 0.0F) {
    float step = std::abs(samples.front() - before);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    }
    return step;
}

// A full-scale constant is the hardest case: any cut or jump shows as one large step.
constexpr float clickStep = 0.02F;

TEST(AudioMixerTest, EffectsStartAndStopWithoutAClick) {
    AudioMixer mixer;
    mixer.play(constant(1.0F, 0.2F), 1.0F, 1.0F);
    std::vector<float> out = mixed(mixer, 0.1F);
    EXPECT_LT(largestStep(out), clickStep);
    EXPECT_NEAR(out.back(), 1.0F, 1e-4F);
    // Stopped half way through the 0.2 s clip, so the silence below comes from the stop and not
    // from the clip's end.
    mixer.stopEffects();
    const std::vector<float> after = mixed(mixer, 0.05F);
    EXPECT_LT(largestStep(after, out.back()), clickStep);
    EXPECT_EQ(after.back(), 0.0F);
    EXPECT_EQ(mixer.playingVoices(), 0);
}

TEST(AudioMixerTest, AnEffectBeyondTheVoicesFadesTheOldestOut) {
    AudioMixer mixer;
    // The level is low so that the voices add up to 0.1 * maxVoices, and the 1 s clips outlast the
    // test, so none ends by itself.
    for (int i = 0; i < AudioMixer::maxVoices; ++i) {
        mixer.play(constant(0.1F, 1.0F), 1.0F, 1.0F);
    }
    const std::vector<float> full = mixed(mixer, 0.05F);
    EXPECT_NEAR(full.back(), 0.1F * AudioMixer::maxVoices, 1e-3F);
    mixer.play(constant(0.1F, 1.0F), 1.0F, 1.0F);
    // The voice being faded out no longer counts as playing, although it is still heard for a
    // moment.
    EXPECT_EQ(mixer.playingVoices(), AudioMixer::maxVoices);
    const std::vector<float> after = mixed(mixer, 0.05F);
    EXPECT_LT(largestStep(after, full.back()), clickStep);
    EXPECT_NEAR(after.back(), 0.1F * AudioMixer::maxVoices, 1e-3F) << "one faded out, one faded in";
}

TEST(AudioMixerTest, PitchAndVolumeScaleTheEffect) {
    AudioMixer mixer;
    // Volume 0.5 on a 0.5 clip gives 0.25. Pitch 2 reads the 0.1 s clip in 0.05 s, so 0.02 s lies
    // inside it and 0.06 s beyond its end.
    mixer.play(constant(0.5F, 0.1F), 0.5F, 2.0F);
    std::vector<float> out = mixed(mixer, 0.1F);
    EXPECT_NEAR(out[static_cast<std::size_t>(0.02F * AudioClip::sampleRate)], 0.25F, 1e-4F);
    EXPECT_EQ(out[static_cast<std::size_t>(0.06F * AudioClip::sampleRate)], 0.0F)
        << "an octave up is over in half the time";
}

TEST(AudioMixerTest, MusicCrossFadesAndLoopsAroundItsSeam) {
    AudioMixer mixer;
    mixer.playMusic(constant(0.4F, 0.25F, true), 0.1F);
    // Long enough to finish the 0.1 s fade and to cross the seams at 0.25 and 0.5 s.
    const std::vector<float> first = mixed(mixer, 0.6F);
    EXPECT_LT(largestStep(first), clickStep);
    EXPECT_NEAR(first.back(), 0.4F, 1e-4F) << "still playing after two rounds of the loop";
    mixer.playMusic(constant(-0.4F, 0.25F, true), 0.2F);
    // 0.1 s of a 0.2 s fade: 0.4 * 0.5 + (-0.4) * 0.5 = 0.
    const std::vector<float> fade = mixed(mixer, 0.1F);
    EXPECT_NEAR(fade.back(), 0.0F, 0.01F) << "half way: the two loops cancel";
    const std::vector<float> second = mixed(mixer, 0.2F);
    EXPECT_LT(largestStep(second, fade.back()), clickStep);
    EXPECT_NEAR(second.back(), -0.4F, 1e-4F);
}

TEST(AudioMixerTest, ARunOfMusicSwitchesNeverClicks) {
    AudioMixer mixer;
    std::vector<float> all;
    // Switches come 0.01 s apart with fades of 0.3 s, so the earlier fades are still under way at
    // each new one. The blocks are joined so that the borders between them are checked too.
    for (int i = 0; i < 6; ++i) {
        mixer.playMusic(constant(i % 2 == 0 ? 0.6F : -0.6F, 0.5F, true), 0.3F);
        const std::vector<float> part = mixed(mixer, 0.01F);
        all.insert(all.end(), part.begin(), part.end());
    }
    EXPECT_LT(largestStep(all), clickStep);
}

TEST(AudioMixerTest, PausedItFadesToSilenceAndResumesWhereItWas) {
    AudioMixer mixer;
    mixer.play(constant(0.5F, 0.2F), 1.0F, 1.0F);
    const std::vector<float> before = mixed(mixer, 0.05F);
    mixer.setPaused(true);
    // Longer than the 0.15 s left of the clip: if the effect kept running silently, nothing would
    // remain to hear after the resume.
    const std::vector<float> paused = mixed(mixer, 0.5F);
    EXPECT_LT(largestStep(paused, before.back()), clickStep);
    EXPECT_EQ(paused.back(), 0.0F);
    mixer.play(constant(0.5F, 0.2F), 1.0F, 1.0F);
    EXPECT_EQ(mixer.playingVoices(), 1) << "nothing starts while paused";
    mixer.setPaused(false);
    // The remaining 0.15 s fits into this block: at 0.05 s the effect is back at full level, and
    // the final samples are silent.
    const std::vector<float> resumed = mixed(mixer, 0.2F);
    EXPECT_NEAR(resumed[static_cast<std::size_t>(0.05F * AudioClip::sampleRate)], 0.5F, 1e-4F);
    EXPECT_EQ(resumed.back(), 0.0F) << "the rest of the effect played, then it ended";
}

TEST(AudioMixerTest, SynthesisedClipsStartAndEndAtSilence) {
    Tone tone;
    tone.length = 0.2F;
    // A square wave jumps to full level by itself, so a quiet first sample shows that the builder
    // shapes the start.
    tone.wave = Wave::Square;
    Noise noise;
    noise.at = 0.1F;
    noise.length = 0.2F;
    // The tone covers 0 to 0.2 s and the noise 0.1 to 0.3 s, so they overlap and the two ends of
    // the clip belong to different sounds. The argument of build is the peak of the finished mix,
    // not of each part.
    const AudioClip clip = ClipBuilder(0.3F).add(tone).add(noise).build(0.8F);
    ASSERT_EQ(clip.samples.size(), static_cast<std::size_t>(0.3F * AudioClip::sampleRate));
    float loudest = 0.0F;
    for (const float s : clip.samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    EXPECT_NEAR(loudest, 0.8F, 1e-5F);
    EXPECT_LT(std::abs(clip.samples.front()), 0.01F);
    EXPECT_LT(std::abs(clip.samples.back()), 0.01F);
}

} // namespace
} // namespace engine
