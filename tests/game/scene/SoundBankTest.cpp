/*
 * Loads the sound bank into a scene's audio system and checks the clips' samples directly, without
 * playing them. Effects must be short, loud enough and quiet at both ends; music must loop without
 * a jump and stay within a memory limit.
 */
#include "game/scene/SoundBank.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "game/common/Sounds.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::AudioClip;

// Louder than this between two neighbouring samples at a clip's ends is heard as a click.
constexpr float clickStep = 0.05F;

// The sign is dropped, so a clip that swings mostly below zero counts as loud too. A clip without
// samples gives 0.
float peak(const AudioClip& clip) {
    float loudest = 0.0F;
    for (const float s : clip.samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    return loudest;
}

struct SoundBankTest : ::testing::Test {
    SoundBankTest() { game::SoundBank::load(audio); }
    engine::Scene scene;
    // Declared after scene, which it is taken from; both exist before the constructor body loads
    // the bank.
    engine::Audio& audio = scene.system<engine::Audio>();
};

TEST_F(SoundBankTest, EveryEffectIsShortAudibleAndStartsAndEndsInSilence) {
    for (int i = 0; i < game::soundCount; ++i) {
        const std::string name(game::Sounds::name(static_cast<game::Sound>(i)));
        const auto clip = audio.clip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_FALSE(clip->looping) << name;
        EXPECT_GT(clip->seconds(), 0.03) << name;
        EXPECT_LE(clip->seconds(), 1.5) << name;
        EXPECT_GT(peak(*clip), 0.3F) << name;
        EXPECT_LT(std::abs(clip->samples.front()), clickStep) << name;
        EXPECT_LT(std::abs(clip->samples.back()), clickStep) << name;
    }
}

TEST_F(SoundBankTest, EveryMusicLoopJoinsItsEndToItsStartWithoutAJump) {
    std::size_t bytes = 0;
    for (int i = 0; i < game::musicCount; ++i) {
        const std::string name(game::Sounds::name(static_cast<game::Music>(i)));
        const auto clip = audio.clip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_TRUE(clip->looping) << name;
        EXPECT_GE(clip->seconds(), 6.0) << name;
        // In a loop the last sample is followed by the first, so their difference is the step
        // heard at the seam.
        EXPECT_LT(std::abs(clip->samples.back() - clip->samples.front()), clickStep) << name;
        bytes += clip->samples.size() * sizeof(float);
    }
    // The limit is 8 x 1,048,576 = 8,388,608 bytes for all loops together, or 2,097,152 samples at
    // four bytes each.
    EXPECT_LT(bytes, 8u << 20U) << "made at start-up, they live in memory for the whole run";
}

} // namespace
