// Per-frame cost of a train rush level in play (game logic and physics together, headless), played
// by the bot so lane changes, coin picks and the oncoming cars all happen.
#include "bench/Percentiles.h"
#include "engine/time/FrameLoop.h"
#include "game/bot/BotFinger.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/trainrush/TrainRushBot.h"
#include "game/minigames/trainrush/TrainRushManager.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

void BM_TrainRushFrame(benchmark::State& state) {
    testing_support::GameHarness harness;
    harness.store().SetInt("currentMiniGame", 7); // id 6 in the default rotation
    auto& loop = game::MiniGamesManager::Instance();
    auto& rush = game::TrainRushManager::Instance();
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    harness.seconds(1.0);
    harness.tap({540.0F, 860.0F});
    game::BotFinger finger(harness.scene());
    game::TrainRushBot bot(harness.scene());
    std::vector<double> frames;
    for (auto _ : state) {
        finger.frame();
        bot.play(finger);
        const auto begin = std::chrono::steady_clock::now();
        engine::FrameLoop::advance(harness.scene(), 1.0F / 60.0F);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        if (!rush.playing && rush.currentSpeed < 0.01F) {
            state.PauseTiming();
            loop.prepareMiniGame();
            loop.startMiniGame();
            state.ResumeTiming();
        }
    }
    bench::reportPercentiles(state, frames);
}
BENCHMARK(BM_TrainRushFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

} // namespace
