#include "platform/sdl/BackgroundPause.h"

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
    engine::Clock clock;
    bool send(const SDL_Event& e) { return pause.handle(e, clock); }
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
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(pause.paused()) << "still in the background";
    send(appEvent(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(clock.timeScale(), 1.0F);
}

TEST_F(BackgroundPauseTest, ATimeScaleTheGameSetMeanwhileIsKept) {
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    clock.setTimeScale(0.25F);
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(clock.timeScale(), 0.25F);
}

TEST_F(BackgroundPauseTest, OtherEventsChangeNothing) {
    EXPECT_FALSE(send(windowEvent(SDL_WINDOWEVENT_MOVED)));
    EXPECT_FALSE(send(appEvent(SDL_MOUSEMOTION)));
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(clock.timeScale(), 1.0F);
}

} // namespace
