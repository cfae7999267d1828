#pragma once

#include "platform/sdl/GlWindow.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testing_support {

// A small hidden GL window for the caches that need a context; without a display the test skips.
struct GlContextTest : ::testing::Test {
    std::unique_ptr<platform::GlWindow> window;

    void SetUp() override {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "no video: " << SDL_GetError();
        }
        std::string error;
        window = platform::GlWindow::create(64, 64, error);
        if (!window) {
            GTEST_SKIP() << "no GL context: " << error;
        }
    }
    void TearDown() override {
        window.reset();
        SDL_Quit();
    }
};

} // namespace testing_support
