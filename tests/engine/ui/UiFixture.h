/*
 * Shared base for the interface tests: it starts a harness without building the game, sets the
 * screen size, then creates the canvas, so derived fixtures can use root() in their own
 * initialisers. Tests add elements under root() and step frames through the harness.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace ui_test {

// An empty scene with one canvas; screen size as given.
class UiFixture : public ::testing::Test {
protected:
    explicit UiFixture(int width = 1080, int height = 1920) {
        harness.scene().screen() = {width, height};
        canvas = &engine::Ui::createCanvas(harness.scene(), "Canvas");
    }

    engine::Scene& scene() { return harness.scene(); }
    engine::UiSystem& ui() { return scene().system<engine::UiSystem>(); }
    engine::Transform& root() { return canvas->transform(); }

    testing_support::GameHarness harness{testing_support::GameHarness::Options{.buildGame = false}};
    engine::Canvas* canvas = nullptr;
};

// Each field is compared separately, so one failure report shows which of them are off.
inline void expectRect(const engine::Rect& actual, const engine::Rect& expected, float tolerance = 1e-3F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

} // namespace ui_test
