// The kid room's costs: a frame of the shop screen with its panel open, and the full reload of the
// saved state that every purchase and prize runs.
#include "engine/time/FrameLoop.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kidroom/KidRoomManager.h"
#include "tests/support/GameHarness.h"

#include <benchmark/benchmark.h>

namespace {

// The shop screen of a player half-way through room 1, panel open.
struct OpenShop {
    testing_support::GameHarness harness;
    game::KidRoomManager& room = game::KidRoomManager::Instance();

    OpenShop() {
        for (int n = 0; n < 7; ++n) {
            harness.store().SetInt(game::KidRoomManager::kidStuffKey(0, n), 1);
        }
        harness.store().SetFloat("coins0", 500.0F);
        harness.runUntil([] { return game::MiniGamesManager::Instance().waitingToPlayMiniGame(); }, 3.0);
        game::Menus::Instance().goToShopTutorial();
    }
};

void BM_KidRoomShopFrame(benchmark::State& state) {
    OpenShop shop;
    for (auto _ : state) {
        engine::FrameLoop::advance(shop.harness.scene(), 1.0F / 60.0F);
    }
}
BENCHMARK(BM_KidRoomShopFrame)->Unit(benchmark::kMicrosecond);

void BM_KidRoomGetSavedStatus(benchmark::State& state) {
    OpenShop shop;
    for (auto _ : state) {
        shop.room.getSavedStatus();
    }
}
BENCHMARK(BM_KidRoomGetSavedStatus)->Unit(benchmark::kMicrosecond);

void BM_KidRoomOneTimeOffers(benchmark::State& state) {
    OpenShop shop;
    for (auto _ : state) {
        shop.room.randomPrizeOneOffer();
    }
}
BENCHMARK(BM_KidRoomOneTimeOffers)->Unit(benchmark::kMicrosecond);

} // namespace
