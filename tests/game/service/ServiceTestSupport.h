/*
 * Plays one cafeteria level through the game harness, so that tests can drag foods and the tray by
 * screen position. SetUp stores the rotation position before the test runs its first frames;
 * startLevel waits for the level, taps, and leaves it playing. After that, order fixes the two
 * requested foods, while placeFood and serveTray turn world positions into drags through the main
 * camera.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/services/ServiceHost.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/service/ServiceManager.h"
#include "game/minigames/service/ServiceObject.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace service_test {

// A cafeteria level played through the harness: the start tap, then drags of foods and the tray.
struct ServicePlay : ::testing::Test {
    // Positions count from zero, and the order swaps its sixth and seventh entries: index 6 holds
    // 7 and index 7 holds 6.
    static constexpr int rotationPosition = 6; // of mini-game 7 in the default order "012345768"

    // Declared first, so that the harness is built before the two Instance() references below are
    // bound.
    testing_support::GameHarness harness;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    game::ServiceManager& service = game::ServiceManager::Instance();

    void SetUp() override { harness.store().SetInt("currentMiniGame", rotationPosition); }

    // Returns void because a failing ASSERT_ macro leaves the function without a value.
    void waitForLevel() {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        ASSERT_EQ(loop.currentMiniGame, game::Service);
        harness.seconds(1.0); // the loading screen lifts at 1.5 s at the earliest
    }

    void startLevel() {
        waitForLevel();
        const auto& screen = harness.scene().screen();
        harness.tap({static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.45F});
        ASSERT_TRUE(service.playing);
        harness.seconds(0.1); // the foods and the tray are put in place
    }

    void order(int first, int second) {
        service.firstObjectNumber = first;
        service.secondObjectNumber = second;
    }

    engine::Vector2 onScreen(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main(harness.scene())->worldToScreenPoint(world);
        return {p.x, p.y};
    }

    // The tray is a ServiceObject too, so it is ruled out by its flag before the number is
    // compared.
    game::ServiceObject& food(int number) {
        for (game::ServiceObject* object : harness.scene().findObjectsOfType<game::ServiceObject>(true)) {
            if (!object->tray && object->foodNumber == number) {
                return *object;
            }
        }
        throw std::runtime_error("no such food");
    }

    game::ServiceObject& tray() { return *service.trayMovingCollider->getComponent<game::ServiceObject>(); }

    engine::Vector2 grabPoint(const game::ServiceObject& object) {
        return onScreen(object.transform().position() + engine::Vector3{0.0F, 0.4F, 0.0F});
    }
    // Foods are dropped at serviceCollider and the tray at trayCollider; trayMovingCollider, used
    // by tray(), sits on the tray itself.
    engine::Vector2 onTray() { return onScreen(service.serviceCollider->transform().position()); }
    engine::Vector2 atCustomer() { return onScreen(service.trayCollider->transform().position()); }

    void dragFood(int number, engine::Vector2 to) {
        harness.drag(grabPoint(food(number)), to, 0.4);
        harness.seconds(0.1);
    }
    void placeFood(int number) { dragFood(number, onTray()); }

    void serveTray() {
        harness.drag(grabPoint(tray()), atCustomer(), 0.5);
        harness.seconds(0.1);
    }

    int pulses() { return harness.scene().system<engine::ServiceHost>().hapticPulses(); }
};

} // namespace service_test
