#pragma once

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/store/SettingsStore.h"
#include "game/minigames/MiniGames.h"
#include "game/services/GameSettings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

// Owns a headless game scene on simulated time and plays it like a player: taps, holds, drags and
// swipes at screen points (pixels, y up). Deterministic for a seed.
class GameHarness {
public:
    struct Options {
        std::uint64_t seed = 1;
        bool buildGame = true;        // false: an empty scene for engine tests
        bool keepStoreOnDisk = false; // true: a store file in a fresh temporary folder
        // Not empty: the store file in this folder, kept afterwards (a game started again on it).
        std::filesystem::path storeFolder{};
        float frameSeconds = 1.0F / 60.0F;
        std::vector<game::MiniGameListing> miniGames = game::MiniGames::all();
        // The phone's screen: size, safe-area insets and density, as the platform would report them.
        engine::Screen screen{};
    };

    GameHarness();
    explicit GameHarness(Options options);
    // The game built from these settings instead of the shipped settings file.
    GameHarness(Options options, game::GameSettings settings);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Ends the scene and builds the game again on the same store, as the app's next run would
    // (with keepStoreOnDisk the store file is closed and opened again).
    void restart();

    engine::Scene& scene() { return *scene_; }
    const engine::Scene& scene() const { return *scene_; }
    engine::SettingsStore& store() { return *store_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void frame();
    void frames(int count);
    // A frame too short for a physics step, as about one frame in six at 60 fps.
    void frameWithoutStep();
    void seconds(double simulated);
    // Steps frames until `done` holds or `limitSeconds` pass; true when it held.
    bool runUntil(const std::function<bool()>& done, double limitSeconds);

    // Turns the phone or puts the game on another one; the layout follows at the next frame.
    void setScreen(const engine::Screen& screen) { scene_->screen() = screen; }
    engine::Vector2 screenCenter() const;
    void tap(engine::Vector2 at);
    void hold(engine::Vector2 at, double simulated);
    // Presses at `from`, moves in even steps to `to` over `simulated` seconds, releases.
    void drag(engine::Vector2 from, engine::Vector2 to, double simulated);
    void swipe(engine::Vector2 from, engine::Vector2 to) { drag(from, to, 0.15); }
    void press(engine::Vector2 at);
    void moveTo(engine::Vector2 at);
    void release();
    // The finger events alone, for the next frame to apply.
    void pressAt(engine::Vector2 at);
    void releaseAt(engine::Vector2 at);

private:
    void buildScene();

    Options options_;
    game::GameSettings settings_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::Scene> scene_;
    engine::Vector2 pointer_;
};

} // namespace testing_support
