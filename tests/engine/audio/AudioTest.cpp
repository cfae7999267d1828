/*
 * Checks the scene's Audio system from both sides: what it records as played, and what its mixer
 * would sound like. The fixture registers one effect and two loops and connects a HeldOutput,
 * which applies commands to its own mixer at once and renders only when a test calls loudest().
 * Since rendering moves the mixer on, a test that expects silence or a lower level first renders
 * clickFreeSeconds to get past the fade. Switches and pause affect the record as well as the
 * sound.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace engine {
namespace {

// A device that mixes only when asked, on the test's own thread.
class HeldOutput : public AudioOutput {
public:
    // Runs the command before returning, so a test can measure its effect on the next line.
    void apply(const std::function<void(AudioMixer&)>& command) override { command(mixer); }
    // Returns the peak of the next stretch of output and uses that stretch up; it is called for
    // its side effect alone to skip a fade.
    float loudest(float seconds) {
        std::vector<float> out(static_cast<std::size_t>(seconds * AudioClip::sampleRate));
        mixer.mix(out);
        float peak = 0.0F;
        for (const float s : out) {
            peak = std::max(peak, std::abs(s));
        }
        return peak;
    }
    AudioMixer mixer;
};

std::shared_ptr<const AudioClip> constant(float seconds, bool looping) {
    AudioClip clip;
    // At half scale, one sound peaks at 0.5 and an effect together with music at 1.0, so the peak
    // tells how many are heard.
    clip.samples.assign(static_cast<std::size_t>(seconds * AudioClip::sampleRate), 0.5F);
    clip.looping = looping;
    return std::make_shared<const AudioClip>(std::move(clip));
}

struct AudioTest : ::testing::Test {
    AudioTest() {
        audio.addClip("tap", constant(1.0F, false));
        audio.addClip("menus", constant(1.0F, true));
        audio.addClip("play", constant(1.0F, true));
        audio.setOutput(&output);
    }
    // Members are destroyed in reverse order, so output goes before scene; it is detached here so
    // that the audio system is not left with a pointer to a destroyed device.
    ~AudioTest() override { audio.setOutput(nullptr); }
    Scene scene;
    Audio& audio = scene.system<Audio>();
    HeldOutput output;
};

TEST_F(AudioTest, EverySoundIsRecordedWithItsSceneTime) {
    // Moves the clock off zero, so a record that never got its time would not match.
    FrameLoop::advance(scene, 0.5F);
    audio.play("tap", {0.8F, 0.0F, 0.0F, 1.0F});
    audio.playMusic("menus");
    ASSERT_EQ(audio.recent().size(), 2u);
    EXPECT_EQ(audio.recent()[0].name, "tap");
    EXPECT_DOUBLE_EQ(audio.recent()[0].time, scene.clock().time());
    EXPECT_FLOAT_EQ(audio.recent()[0].volume, 0.8F);
    EXPECT_TRUE(audio.recent()[1].music);
    audio.playMusic("menus");
    EXPECT_EQ(audio.playCount("menus"), 1) << "the loop already playing goes on";
    // No clip has this name, so nothing is added to the record.
    audio.play("nothing");
    EXPECT_EQ(audio.recent().size(), 2u);
}

TEST_F(AudioTest, PitchAndVolumeVaryWithinTheirSpread) {
    for (int i = 0; i < 50; ++i) {
        // Volume 0.5 with a spread of 0.2 lies between 0.4 and 0.6. A pitch spread of 2 means
        // semitones: factors from 2^(-2/12), about 0.89, to 2^(2/12), about 1.12.
        audio.play("tap", {0.5F, 0.2F, 2.0F, 1.0F});
    }
    float low = 10.0F;
    float high = 0.0F;
    for (const PlayedSound& s : audio.recent()) {
        EXPECT_GE(s.volume, 0.4F - 1e-6F);
        EXPECT_LE(s.volume, 0.6F + 1e-6F);
        EXPECT_GE(s.pitch, std::exp2(-2.0F / 12.0F) - 1e-6F);
        EXPECT_LE(s.pitch, std::exp2(2.0F / 12.0F) + 1e-6F);
        low = std::min(low, s.pitch);
        high = std::max(high, s.pitch);
    }
    EXPECT_GT(high - low, 0.1F) << "the plays differ";
}

TEST_F(AudioTest, TheSwitchesSilenceAtOnce) {
    audio.play("tap");
    // No fade-in, so tap and music reach 0.5 + 0.5 within the short block measured next.
    audio.playMusic("menus", 0.0F);
    EXPECT_GT(output.loudest(0.05F), 0.9F);
    audio.setEffectsOn(false);
    // Refused while effects are off and not recorded either, which is why the count of taps is
    // still 1 at the end.
    audio.play("tap");
    output.loudest(AudioMixer::clickFreeSeconds);
    EXPECT_NEAR(output.loudest(0.05F), 0.5F, 1e-4F) << "the music alone";
    audio.setMusicOn(false);
    output.loudest(AudioMixer::clickFreeSeconds);
    EXPECT_EQ(output.loudest(0.05F), 0.0F);
    EXPECT_EQ(audio.playCount("tap"), 1);

    audio.playMusic("play");
    EXPECT_EQ(audio.playCount("play"), 0) << "asked for, not heard";
    audio.setMusicOn(true);
    EXPECT_EQ(audio.audibleMusic(), "play") << "switched on, the loop last asked for plays";
    EXPECT_EQ(audio.playCount("play"), 1);
    EXPECT_GT(output.loudest(1.2F), 0.49F);
}

TEST_F(AudioTest, PausedNothingPlaysAndTheMusicWaits) {
    audio.playMusic("menus");
    audio.setPaused(true);
    audio.play("tap");
    // While paused this only changes which loop is wanted; it is recorded when the pause ends and
    // takes the place of menus.
    audio.playMusic("play");
    output.loudest(AudioMixer::clickFreeSeconds);
    EXPECT_EQ(output.loudest(0.5F), 0.0F);
    EXPECT_EQ(audio.playCount("tap"), 0);
    EXPECT_EQ(audio.playCount("play"), 0);
    audio.setPaused(false);
    EXPECT_EQ(audio.audibleMusic(), "play");
    EXPECT_EQ(audio.playCount("play"), 1) << "heard from the resume";
    EXPECT_GT(output.loudest(1.2F), 0.49F);
}

TEST_F(AudioTest, TheRecordKeepsOnlyTheLatestSounds) {
    for (std::size_t i = 0; i < Audio::recentLimit + 10; ++i) {
        audio.play("tap");
    }
    EXPECT_EQ(audio.recent().size(), Audio::recentLimit);
    // The count covers the plays already dropped from the record, so it cannot be had by counting
    // recent().
    EXPECT_EQ(audio.playCount("tap"), static_cast<int>(Audio::recentLimit + 10));
}

} // namespace
} // namespace engine
