#pragma once

#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"

#include <filesystem>
#include <memory>

namespace app {

// One run of the game: its data folder, store, log file, settings and the built game scene.
class GameSession {
public:
    GameSession(const Options& options, const AssetFolder& assets);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Scene& scene() { return *scene_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::Scene> scene_;
};

} // namespace app
