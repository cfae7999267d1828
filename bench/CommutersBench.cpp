// Per-frame cost of the commuters bus at its busiest (game logic and physics together, headless): the
// largest crowd of the table rushing to the first bus until it bursts, and the burst flying apart.
#include "bench/Percentiles.h"
#include "engine/time/FrameLoop.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/commuters/CommutersManager.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

constexpr int busiestLevel = 14; // 130 children
constexpr float frameSeconds = 1.0F / 60.0F;
constexpr double afterBurst = 2.0; // seconds of flying children and parts

// Plays the busiest level up to an open first bus and puts the finger down.
void rushToTheFirstBus(testing_support::GameHarness& harness) {
    auto& loop = game::MiniGamesManager::Instance();
    auto& commuters = game::CommutersManager::Instance();
    commuters.levelCommuter = busiestLevel;
    loop.prepareMiniGame();
    harness.tap({540.0F, 760.0F});
    harness.runUntil([&] { return commuters.busOpen; }, 10.0);
    harness.pressAt({540.0F, 760.0F});
}

void BM_CommutersBusiestFrame(benchmark::State& state) {
    testing_support::GameHarness harness;
    harness.store().SetInt("currentMiniGame", 2);
    auto& loop = game::MiniGamesManager::Instance();
    auto& commuters = game::CommutersManager::Instance();
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    harness.seconds(1.0);
    rushToTheFirstBus(harness);
    std::vector<double> frames;
    double sinceBurst = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine::FrameLoop::advance(harness.scene(), frameSeconds);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        if (!commuters.playing) {
            sinceBurst += frameSeconds;
        }
        if (sinceBurst >= afterBurst) {
            state.PauseTiming();
            harness.releaseAt({540.0F, 760.0F});
            harness.frame();
            rushToTheFirstBus(harness);
            sinceBurst = 0.0;
            state.ResumeTiming();
        }
    }
    bench::reportPercentiles(state, frames);
    state.counters["children"] = static_cast<double>(commuters.howManyKids);
}
BENCHMARK(BM_CommutersBusiestFrame)->Unit(benchmark::kMicrosecond);

} // namespace
