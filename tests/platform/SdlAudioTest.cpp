/*
 * Plays a tone through a real SDL audio device whose output goes to a file, then reads the file
 * back and checks its loudness. The fixture picks the driver and the file before the device is
 * made, and the device must be gone before the samples are read.
 */
#include "platform/sdl/SdlAudio.h"

#include "engine/audio/Audio.h"
#include "engine/audio/ClipBuilder.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// SDL's disk driver plays into a file at the pace of a real device: what the speaker would have got.
struct SdlAudioTest : ::testing::Test {
    void SetUp() override {
        // The process id keeps test runs going on at the same time from writing to one file.
        file = std::filesystem::temp_directory_path() / ("recess-audio-" + std::to_string(getpid()) + ".raw");
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    void TearDown() override {
        // The variables belong to the whole process, so a later test would otherwise open the disk
        // driver too.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(file);
    }

    std::vector<float> heard() const {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> samples(bytes.size() / sizeof(float));
        // Copying the bytes into a vector of floats avoids reading floats through a char buffer; a
        // partial sample at the end is dropped by the division above.
        std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    std::filesystem::path file;
};

TEST_F(SdlAudioTest, TheScenesSoundsReachTheDevice) {
    engine::Scene scene;
    engine::Audio& audio = scene.system<engine::Audio>();
    engine::Tone tone;
    tone.length = 0.3F;
    audio.addClip("tone",
                  std::make_shared<engine::AudioClip>(engine::ClipBuilder(0.3F).add(tone).build(0.5F)));
    {
        platform::SdlAudio device;
        if (!device.available()) {
            GTEST_SKIP() << "no disk audio driver in this SDL";
        }
        device.attach(audio);
        audio.play("tone");
        // The driver keeps real time, so this hears about half of the 0.3 second tone.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        device.detach(audio);
    }
    const std::vector<float> samples = heard();
    ASSERT_FALSE(samples.empty());
    // Compares sizes without their sign, so a trough counts as much as a peak.
    const float loudest = std::abs(*std::max_element(
        samples.begin(), samples.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_NEAR(loudest, 0.5F, 0.01F);
}

} // namespace
