// Per-frame cost of a plank bridge level in play (game logic and physics together, headless): the
// bot lays the planks, from the longest track on, while the train rolls, planks tip over and texts float.
#include "bench/Percentiles.h"
#include "engine/time/FrameLoop.h"
#include "game/bot/Bot.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/plank/PlankManager.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

// Frame-to-frame spread matters as much as the mean: report the median and the 99th percentile.
void reportSpread(benchmark::State& state, std::vector<double>& frames) {
    bench::reportPercentiles(state, frames);
}

double timedFrame(testing_support::GameHarness& harness) {
    const auto begin = std::chrono::steady_clock::now();
    engine::FrameLoop::advance(harness.scene(), 1.0F / 60.0F);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
}

void BM_PlankFrame(benchmark::State& state) {
    testing_support::GameHarness harness;
    harness.store().SetInt("currentMiniGame", 3); // the plank bridge's place in the rotation
    auto& loop = game::MiniGamesManager::Instance();
    loop.playOnly(game::Plank);
    auto& plank = game::plank::PlankManager::Instance();
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    plank.levelPlaygroundType = 2; // the longest track, five gaps
    loop.prepareMiniGame();
    game::Bot bot(harness.scene());
    std::vector<double> frames;
    for (auto _ : state) {
        bot.step();
        frames.push_back(timedFrame(harness));
        bot.takeFinishedLevel(); // level after level, through the cycle of sets
    }
    reportSpread(state, frames);
}
BENCHMARK(BM_PlankFrame)->Unit(benchmark::kMicrosecond);

// The second after a too-short plank: three loose cars and the plank tumble into the river.
void BM_PlankFall(benchmark::State& state) {
    testing_support::GameHarness harness;
    harness.store().SetInt("currentMiniGame", 3);
    auto& loop = game::MiniGamesManager::Instance();
    loop.playOnly(game::Plank);
    auto& plank = game::plank::PlankManager::Instance();
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    std::vector<double> frames;
    int fallFrames = 0;
    for (auto _ : state) {
        if (fallFrames == 0) {
            state.PauseTiming();
            loop.prepareMiniGame();
            harness.runUntil([&] { return plank.canCreatePlank; }, 5.0);
            loop.startMiniGame();
            plank.madePlank(); // a plank of no length at all
            if (!harness.runUntil([&] { return !plank.prepared; }, 5.0)) {
                state.SkipWithError("the short plank did not drop the train");
                break;
            }
            fallFrames = 60;
            state.ResumeTiming();
        }
        frames.push_back(timedFrame(harness));
        --fallFrames;
    }
    reportSpread(state, frames);
}
BENCHMARK(BM_PlankFall)->Unit(benchmark::kMicrosecond);

} // namespace
