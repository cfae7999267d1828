// The rotation string the remote configuration sends ("mini_games"): each line of the input is applied
// in turn, as successive fetches would, starting from a fresh install's rotation.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/flow/MiniGamesManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using game::MiniGamesManager;

struct Rotation {
    engine::Scene scene;
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::inMemory();
    MiniGamesManager* loop = nullptr;

    Rotation() {
        engine::Scene::setCurrent(&scene);
        scene.setStore(*store);
        loop = &scene.createObject("MiniGamesManager").addComponent<MiniGamesManager>();
        scene.awakePending();
    }

    // Back to a fresh install's rotation; cheaper than a new store for every input.
    void restart() {
        for (int i = 0; i < MiniGamesManager::maxOrderLength; ++i) {
            store->SetInt("newOrder" + std::to_string(i), i);
        }
        store->SetInt("totalMiniGames", game::miniGameCount);
        store->SetInt("currentMiniGame", 0);
        loop->getSavedStatus();
    }
};

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Whatever rotation was applied, every position of it resolves to a playable mini-game.
void checkRotation(MiniGamesManager& loop) {
    check(loop.totalMiniGames >= 4 && loop.totalMiniGames <= MiniGamesManager::maxOrderLength);
    for (int position = 0; position < loop.totalMiniGames; ++position) {
        const int id = loop.currentMiniGameNewOrder(position);
        check(id >= 0 && id < loop.maxMiniGames);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rotation rotation;
    rotation.restart();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        rotation.loop->newOrderGA(std::string(rest.substr(0, end)));
        checkRotation(*rotation.loop);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return 0;
}
