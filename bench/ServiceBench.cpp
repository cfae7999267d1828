// Per-frame cost of a cafeteria level at its busiest: the loaded tray dragged to and fro, with the
// guide surfaces, drop targets and smoothing at work every frame (game logic and physics, headless).
#include "bench/Percentiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/FrameLoop.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/service/ServiceManager.h"
#include "game/minigames/service/ServiceObject.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

engine::Vector2 onScreen(engine::Scene& scene, engine::Vector3 world) {
    const engine::Vector3 p = engine::Camera::main(scene)->worldToScreenPoint(world);
    return {p.x, p.y};
}

engine::Vector2 grabPoint(engine::Scene& scene, const engine::GameObject& object) {
    return onScreen(scene, object.transform().position() + engine::Vector3{0.0F, 0.4F, 0.0F});
}

// Starts a level and puts the two ordered foods on the tray; the finger then holds the tray.
void loadTray(testing_support::GameHarness& harness) {
    auto& loop = game::MiniGamesManager::Instance();
    auto& service = game::ServiceManager::Instance();
    loop.prepareMiniGame();
    harness.tap({540.0F, 860.0F});
    harness.seconds(0.1);
    const engine::Vector2 onTray = onScreen(harness.scene(), service.serviceCollider->transform().position());
    for (const int number : {service.firstObjectNumber, service.secondObjectNumber}) {
        for (auto* food : harness.scene().findObjectsOfType<game::ServiceObject>()) {
            if (!food->tray && food->foodNumber == number) {
                harness.drag(grabPoint(harness.scene(), food->gameObject()), onTray, 0.3);
            }
        }
    }
    harness.seconds(0.6);
    harness.press(grabPoint(harness.scene(), *service.trayMovingCollider));
}

void BM_ServiceFrame(benchmark::State& state) {
    engine::Log::setQuiet(true); // the drag's diagnostic lines, not the game's work
    testing_support::GameHarness harness;
    auto& loop = game::MiniGamesManager::Instance();
    loop.playOnly(game::Service);
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    harness.seconds(1.0);
    loadTray(harness);
    auto& service = game::ServiceManager::Instance();
    const engine::Vector2 from = grabPoint(harness.scene(), *service.trayMovingCollider);
    const engine::Vector2 to{from.x + 200.0F, from.y + 300.0F}; // short of the customer
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++ % 120) / 120.0F;
        const float swing = t < 0.5F ? t * 2.0F : 2.0F - t * 2.0F;
        harness.scene().input().movePointer(from + (to - from) * swing);
        const auto begin = std::chrono::steady_clock::now();
        engine::FrameLoop::advance(harness.scene(), 1.0F / 60.0F);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    state.counters["tray_held"] = service.trayMoving ? 1.0 : 0.0;
    bench::reportPercentiles(state, frames);
    engine::Log::setQuiet(false);
}
BENCHMARK(BM_ServiceFrame)->Unit(benchmark::kMicrosecond);

} // namespace
