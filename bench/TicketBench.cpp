// Per-frame cost of a ticket level in play (game logic, key ray casts and the queue walk, headless).
#include "bench/Percentiles.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/ticket/TicketManager.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

void BM_TicketFrame(benchmark::State& state) {
    testing_support::GameHarness harness;
    auto& loop = game::MiniGamesManager::Instance();
    auto& ticket = game::TicketManager::Instance();
    loop.playOnly(game::Ticket);
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    harness.seconds(1.0);
    ticket.level = 2; // five passengers: the longest queue
    loop.prepareMiniGame();
    harness.tap(harness.screenCenter());
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        // A press every few frames keeps the keys' ray casts in the measure; a right pass now and then
        // keeps the queue walking.
        ++frame;
        if (frame % 4 == 0) {
            harness.scene().input().pressPointer(harness.screenCenter());
        } else if (frame % 4 == 2) {
            harness.scene().input().releasePointer(harness.screenCenter());
        }
        const auto begin = std::chrono::steady_clock::now();
        engine::FrameLoop::advance(harness.scene(), 1.0F / 60.0F);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        state.PauseTiming();
        if (frame % 30 == 0 && ticket.canWrite && ticket.playing) {
            ticket.writtingTicketNumber = ticket.ticketNumber;
            ticket.pressedEnter();
        }
        if (!ticket.playing) {
            ticket.level = 2;
            loop.prepareMiniGame();
            loop.startMiniGame();
        }
        state.ResumeTiming();
    }
    bench::reportPercentiles(state, frames);
}
BENCHMARK(BM_TicketFrame)->Unit(benchmark::kMicrosecond);

} // namespace
