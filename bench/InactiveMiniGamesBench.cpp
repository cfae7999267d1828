// Per-frame cost of the inactive mini-games while the bot plays them level after level (game logic,
// physics and the screens between levels, headless).
#include "engine/time/FrameLoop.h"
#include "game/bot/Bot.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

void BM_InactiveMiniGameFrame(benchmark::State& state, int id) {
    testing_support::GameHarness harness;
    auto& loop = game::MiniGamesManager::Instance();
    loop.playOnly(id);
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    game::Bot bot(harness.scene());
    std::vector<double> frames;
    for (auto _ : state) {
        bot.step();
        const auto begin = std::chrono::steady_clock::now();
        engine::FrameLoop::advance(harness.scene(), 1.0F / 60.0F);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        benchmark::DoNotOptimize(bot.takeFinishedLevel());
    }
    // Frame-to-frame spread matters as much as the mean: report the median and the 99th percentile.
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double q) {
        return frames[static_cast<std::size_t>(q * static_cast<double>(frames.size() - 1))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}
BENCHMARK_CAPTURE(BM_InactiveMiniGameFrame, catch, game::InactiveMiniGameId::Catch)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InactiveMiniGameFrame, ropejump, game::InactiveMiniGameId::RopeJump)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InactiveMiniGameFrame, papertoss, game::InactiveMiniGameId::PaperToss)
    ->Unit(benchmark::kMicrosecond);

} // namespace
