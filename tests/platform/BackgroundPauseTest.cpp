/*
 * Checks that focus, minimise and background events stop and restart the scene's clock and audio
 * together. Each test sends hand-made SDL events to one pause object, which keeps its state from
 * one event to the next, so the order of the sends is part of the case. The tests expect true from
 * handle when an event flips the paused state and false when it leaves that state as it was.
 */
#include "platform/sdl/BackgroundPause.h"

#include "engine/audio/Audio.h"
#include "engine/audio/ClipBuilder.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace {

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

struct BackgroundPauseTest : ::testing::Test {
    platform::BackgroundPause pause;
    engine::Scene scene;
    // Both references point into scene, so scene must stay declared above them: members are
    // initialised in the order of their declaration.
    engine::Clock& clock = scene.clock();
    engine::Audio& audio = scene.system<engine::Audio>();
    bool send(const SDL_Event& e) { return pause.handle(e, clock, audio); }
};

TEST_F(BackgroundPauseTest, LosingFocusStopsTimeAndRegainingItRestoresTheScale) {
    clock.setTimeScale(0.5F);
    EXPECT_TRUE(send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(clock.timeScale(), 0.0F);
    EXPECT_TRUE(send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)));
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(clock.timeScale(), 0.5F);
}

TEST_F(BackgroundPauseTest, TheGameResumesOnlyWhenEveryReasonIsGone) {
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST))) << "already paused";
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(pause.paused()) << "still without focus";
    send(appEvent(SDL_APP_WILLENTERBACKGROUND));
    // Two reasons overlap here, the lost focus and the background; regaining focus clears only the
    // first.
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(pause.paused()) << "still in the background";
    send(appEvent(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(clock.timeScale(), 1.0F);
}

TEST_F(BackgroundPauseTest, ATimeScaleTheGameSetMeanwhileIsKept) {
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The new scale replaces the zero set by the pause, so resuming must leave 0.25 alone and not
    // bring back the 1.0 from before.
    clock.setTimeScale(0.25F);
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(clock.timeScale(), 0.25F);
}

TEST_F(BackgroundPauseTest, NoSoundPlaysInTheBackground) {
    engine::Tone note;
    audio.addClip("tap", std::make_shared<engine::AudioClip>(engine::ClipBuilder(0.1F).add(note).build()));
    note.length = 1.0F;
    audio.addClip("loop",
                  std::make_shared<engine::AudioClip>(engine::ClipBuilder(1.0F).add(note).build(0.5F, true)));
    audio.playMusic("loop");
    send(appEvent(SDL_APP_DIDENTERBACKGROUND));
    EXPECT_TRUE(audio.paused());
    EXPECT_TRUE(audio.audibleMusic().empty());
    audio.play("tap");
    // A sound asked for while paused is dropped, not queued: the count is 0 here and 1, not 2,
    // after the second play.
    EXPECT_EQ(audio.playCount("tap"), 0);
    send(appEvent(SDL_APP_DIDENTERFOREGROUND));
    audio.play("tap");
    EXPECT_EQ(audio.playCount("tap"), 1);
    EXPECT_EQ(audio.audibleMusic(), "loop");
}

TEST_F(BackgroundPauseTest, OtherEventsChangeNothing) {
    EXPECT_FALSE(send(windowEvent(SDL_WINDOWEVENT_MOVED)));
    EXPECT_FALSE(send(appEvent(SDL_MOUSEMOTION)));
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(clock.timeScale(), 1.0F);
}

} // namespace
