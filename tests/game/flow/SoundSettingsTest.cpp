/*
 * Checks which effects and music play while a player taps through the screens, by reading the
 * audio system's counts, its recent list and the track now audible. The fixture owns a harness, a
 * screen driver bound to it, and helpers that flip one settings switch or win one level. SetUp
 * waits for the first level, so each test begins on the waiting screen. The restart test makes a
 * new driver before it touches the screens again.
 */
#include "engine/audio/Audio.h"
#include "engine/store/SettingsStore.h"
#include "game/common/Sounds.h"
#include "game/flow/SettingsScript.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "tests/game/flow/ScreenDriver.h"

#include <memory>

namespace {

using game::Music;
using game::Sound;
using game::Sounds;
using screens_test::ScreenDriver;
using testing_support::GameHarness;

int played(const engine::Audio& audio, Sound sound) {
    return audio.playCount(Sounds::name(sound));
}

struct SoundSettingsTest : ::testing::Test {
    // The store stays on disk so that the restart test can find the switches it wrote before.
    GameHarness harness{{.keepStoreOnDisk = true}};
    // Held by pointer so that it can be replaced after a restart, and declared after the harness
    // because it is built from it.
    std::unique_ptr<ScreenDriver> screens = std::make_unique<ScreenDriver>(harness);

    void SetUp() override { ASSERT_TRUE(screens->waitForFirstLevel()); }

    // Looked up on each call, so the answer comes from the scene the harness holds now, also after
    // a restart.
    engine::Audio& audio() { return harness.scene().system<engine::Audio>(); }

    // Closes the settings again, so the next call can start from the same button.
    void flip(const char* button) {
        ASSERT_TRUE(screens->tapButton("SettingsButton"));
        ASSERT_TRUE(screens->tapButton(button));
        ASSERT_TRUE(screens->tapButton("SettingsCloseButton"));
    }

    // The level of the rotation won and its coins flown in, up to the next level's wait.
    void playAWonLevel() {
        ASSERT_TRUE(screens->startLevel());
        harness.seconds(1.0);
        // Ends the level through the loop without playing it; the finished state comes a little
        // later, hence the wait.
        screens->loop.miniGameCompleted();
        ASSERT_TRUE(harness.runUntil([&] { return screens->loop.finishedMiniGame(); }, 3.0));
        ASSERT_TRUE(screens->tapButton("ContinueButton"));
        harness.seconds(3.0);
        // Ending in the waiting state lets a test call this twice in a row.
        ASSERT_TRUE(screens->loop.waitingToPlayMiniGame());
    }
};

TEST_F(SoundSettingsTest, AWinPlaysItsSoundOnceAndTheMusicFollowsTheScreens) {
    EXPECT_EQ(audio().audibleMusic(), Sounds::name(Music::Menus));
    ASSERT_TRUE(screens->startLevel());
    EXPECT_EQ(played(audio(), Sound::Tap), 1);
    EXPECT_EQ(played(audio(), Sound::Whistle), 1);
    EXPECT_EQ(audio().audibleMusic(), Sounds::name(Music::Play));
    harness.seconds(1.0);
    // The win comes from the mini-game's own manager here, not from a direct call to the loop as
    // in playAWonLevel.
    game::RailvexManager::Instance().reachedEnd();
    ASSERT_TRUE(harness.runUntil([&] { return screens->loop.finishedMiniGame(); }, 3.0));
    harness.seconds(3.0);
    EXPECT_EQ(played(audio(), Sound::Win), 1);
    EXPECT_EQ(played(audio(), Sound::Loss), 0);
    // Time of the first win sound in the recent list, or -1 when there is none, which fails the
    // check below.
    const double winAt = [&] {
        for (const engine::PlayedSound& s : audio().recent()) {
            if (s.name == Sounds::name(Sound::Win)) {
                return s.time;
            }
        }
        return -1.0;
    }();
    // The level had run for a second before its end was reached, so an earlier stamp is wrong.
    EXPECT_GE(winAt, 1.0);
    ASSERT_TRUE(screens->tapButton("ContinueButton"));
    harness.seconds(3.0);
    EXPECT_EQ(played(audio(), Sound::Win), 1) << "the screens after the win play it no more";
    EXPECT_GT(played(audio(), Sound::Coin), 0);
    EXPECT_GT(played(audio(), Sound::Button), 0);
    EXPECT_EQ(audio().audibleMusic(), Sounds::name(Music::Menus));
}

TEST_F(SoundSettingsTest, TheSwitchesSilenceAtOnceAndAreRememberedAfterARestart) {
    flip("SoundButton");
    EXPECT_FALSE(audio().effectsOn());
    // Read with a default of 1, so a key that was never written fails too.
    EXPECT_EQ(harness.store().GetInt(game::SettingsScript::soundKey, 1), 0);
    // Taken once effects are off; the music flip and the whole level after it must add no click.
    const int buttons = played(audio(), Sound::Button);
    flip("MusicButton");
    EXPECT_TRUE(audio().audibleMusic().empty());
    EXPECT_EQ(harness.store().GetInt(game::SettingsScript::musicKey, 1), 0);
    const std::size_t before = audio().recent().size();
    playAWonLevel();
    EXPECT_EQ(audio().recent().size(), before) << "neither an effect nor a loop";
    EXPECT_EQ(played(audio(), Sound::Button), buttons);

    harness.restart();
    screens = std::make_unique<ScreenDriver>(harness);
    ASSERT_TRUE(screens->waitForFirstLevel());
    EXPECT_FALSE(audio().effectsOn());
    EXPECT_FALSE(audio().musicOn());
    ASSERT_TRUE(screens->tapButton("SettingsButton"));
    EXPECT_TRUE(screens->shown("SoundOff"));
    EXPECT_TRUE(screens->shown("MusicOff"));
    ASSERT_TRUE(screens->tapButton("SoundButton"));
    // The tap that opened the settings was still silent, so this click is the first since the
    // restart.
    EXPECT_EQ(played(audio(), Sound::Button), 1) << "switching on confirms with a click";
    ASSERT_TRUE(screens->tapButton("MusicButton"));
    EXPECT_EQ(audio().audibleMusic(), Sounds::name(Music::Menus));
}

TEST_F(SoundSettingsTest, NoSoundPlaysWhilePaused) {
    audio().setPaused(true);
    const std::size_t before = audio().recent().size();
    playAWonLevel();
    EXPECT_EQ(audio().recent().size(), before);
    audio().setPaused(false);
    playAWonLevel();
    // Exactly one: the win during the pause was neither counted nor held back to play later.
    EXPECT_EQ(played(audio(), Sound::Win), 1);
}

} // namespace
