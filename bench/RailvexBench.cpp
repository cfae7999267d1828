// Per-frame cost of a Railvex level in play (game logic and physics together, headless).
#include "bench/Percentiles.h"
#include "engine/time/FrameLoop.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

// The first level is started by a tap and a drag, later ones by direct calls, so the loop can run
// on through any number of levels.
void BM_RailvexFrame(benchmark::State& state) {
    testing_support::GameHarness harness;
    auto& loop = game::MiniGamesManager::Instance();
    auto& train = game::RailvexManager::Instance();
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    harness.seconds(1.0);
    train.levelPlaygroundType = 4; // the longest piece, with crossings sending cars
    loop.prepareMiniGame();
    harness.tap({540.0F, 860.0F});
    const float fifth = static_cast<float>(harness.scene().screen().height / 5);
    // The drag covers 0.45 of a fifth of the screen height: on a screen 1920 high, 0.45 * 384 =
    // 172.8 pixels.
    harness.drag({540.0F, 700.0F}, {540.0F, 700.0F + 0.45F * fifth}, 0.2);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine::FrameLoop::advance(harness.scene(), 1.0F / 60.0F);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        // Tested after the sample is stored, so the frame that ends a level still counts, while
        // the restart falls outside both the samples and the benchmark's own timing.
        if (!train.playing()) {
            state.PauseTiming();
            loop.prepareMiniGame();
            loop.startMiniGame();
            // The same 0.45 as the opening drag, set directly so that no gesture has to be
            // replayed.
            train.force = 0.45F;
            state.ResumeTiming();
        }
    }
    bench::reportPercentiles(state, frames);
}
BENCHMARK(BM_RailvexFrame)->Unit(benchmark::kMicrosecond);

} // namespace
