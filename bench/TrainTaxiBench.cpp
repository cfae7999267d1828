// Per-frame cost of a train taxi level in play (game logic and physics together, headless): the
// largest network, every wagon on, the bot swiping at the junctions.
#include "bench/Percentiles.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FrameLoop.h"
#include "game/bot/BotFinger.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/traintaxi/TrainTaxiBot.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"
#include "game/minigames/traintaxi/TrainTaxiTrain.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

constexpr int taxiInRotation = 5;
constexpr int largestSet = 2;
constexpr int neverWon = 1000; // passengers, so the train keeps driving with its full length

void BM_TrainTaxiFrame(benchmark::State& state) {
    testing_support::GameHarness harness;
    harness.store().SetInt("currentMiniGame", taxiInRotation);
    auto& loop = game::MiniGamesManager::Instance();
    auto& taxi = game::TrainTaxiManager::Instance();
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    harness.seconds(1.0);
    taxi.levelPlaygroundType = largestSet;
    taxi.level = largestSet;
    loop.prepareMiniGame();
    harness.seconds(0.2);
    harness.tap({540.0F, 760.0F});
    taxi.passengersNeeded = neverWon;
    game::BotFinger finger(harness.scene());
    game::TrainTaxiBot bot;
    const auto playOneFrame = [&] {
        finger.frame();
        bot.play(finger);
        engine::FrameLoop::advance(harness.scene(), 1.0F / 60.0F);
    };
    // Two laps first: most passengers on board, so every wagon runs behind the locomotive.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        playOneFrame();
    }
    std::vector<double> frames;
    for (auto _ : state) {
        finger.frame();
        bot.play(finger);
        const auto begin = std::chrono::steady_clock::now();
        engine::FrameLoop::advance(harness.scene(), 1.0F / 60.0F);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    bench::reportPercentiles(state, frames);
    state.counters["on_board"] = taxi.currentTrain->getComponent<game::TrainTaxiTrain>()->passengers;
}
BENCHMARK(BM_TrainTaxiFrame)->Unit(benchmark::kMicrosecond);

} // namespace
