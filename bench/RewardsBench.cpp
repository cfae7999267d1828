// Per-frame cost of the reward screens at their busiest (headless): the chest room while chests
// burst open one after another, and the daily jackpot while its reels spin.
#include "bench/Percentiles.h"
#include "engine/time/FrameLoop.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "game/rewards/Chest.h"
#include "game/rewards/Jackpot.h"
#include "game/rewards/KeyManager.h"
#include "tests/support/GameHarness.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

constexpr float frameSeconds = 1.0F / 60.0F;
constexpr int framesPerChest = 30; // a new chest opens while the last one's burst is still out
constexpr int framesPerSpin = 280; // the controls come back after 4.5 s

// The game waiting on its first level, its screens put away as a won level does.
struct RewardScreen {
    testing_support::GameHarness harness;
    game::Menus& menus = game::Menus::Instance();

    RewardScreen() {
        harness.runUntil([] { return game::MiniGamesManager::Instance().waitingToPlayMiniGame(); }, 3.0);
        harness.seconds(1.0);
        menus.setFalse();
        menus.setFalse3D();
        game::MiniGamesManager::Instance().winScreenShown();
    }

    double timedFrame() {
        const auto begin = std::chrono::steady_clock::now();
        engine::FrameLoop::advance(harness.scene(), frameSeconds);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    }
};

// Opens the next closed chest, buying keys as the video would and drawing a new room once all
// nine are open.
void openNextChest(game::KeyManager& keys) {
    if (keys.keysUsed >= static_cast<int>(keys.chests.size())) {
        keys.openChestMenu();
    } else if (keys.keysLeft <= 0) {
        keys.moreKeys();
    }
    keys.chests[static_cast<std::size_t>(keys.keysUsed)]->openChest();
}

void BM_ChestRoomOpeningFrame(benchmark::State& state) {
    RewardScreen screen;
    game::KeyManager& keys = game::KeyManager::Instance();
    keys.openChestMenu();
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % framesPerChest == 0) {
            state.PauseTiming();
            openNextChest(keys);
            state.ResumeTiming();
        }
        frames.push_back(screen.timedFrame());
    }
    bench::reportPercentiles(state, frames);
}
BENCHMARK(BM_ChestRoomOpeningFrame)->Unit(benchmark::kMicrosecond);

void BM_JackpotSpinFrame(benchmark::State& state) {
    RewardScreen screen;
    game::Jackpot& jackpot = game::Jackpot::Instance();
    screen.menus.openJackpot();
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % framesPerSpin == 0) {
            state.PauseTiming();
            jackpot.spinJackpotVideo(); // every spin a paid one, so the day's free spin never runs out
            state.ResumeTiming();
        }
        frames.push_back(screen.timedFrame());
    }
    bench::reportPercentiles(state, frames);
}
BENCHMARK(BM_JackpotSpinFrame)->Unit(benchmark::kMicrosecond);

} // namespace
