/*
 * Brings a run up in dependency order: the data folder, then the log and store inside it, then the
 * settings, and last the scene, which is made current and given its store before the game is built
 * into it.
 */
#include "app/GameSession.h"

#include "engine/log/Log.h"
#include "engine/services/ServiceHost.h"
#include "engine/store/DataFolder.h"
#include "game/scene/GameScene.h"
#include "game/services/GameSettings.h"

namespace app {

GameSession::GameSession(const Options& options, const AssetFolder& assets)
    : dataFolder_(engine::resolveDataFolder(options.dataDir)) {
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder_, ignored);
    engine::Log::setFile(dataFolder_ / "recess.log");
    store_ = engine::SettingsStore::open(dataFolder_);
    const auto settingsFile = options.config.value_or(assets.settingsFile());
    game::GameSettings settings = game::GameSettings::load(settingsFile);
    settings.showFps = options.fps;
    settings.crossVideoFolder = assets.crossVideoFolder();
    scene_ = std::make_unique<engine::Scene>(options.seed);
    engine::Scene::setCurrent(scene_.get());
    scene_->setStore(*store_);
    scene_->system<engine::ServiceHost>().openEventSink(dataFolder_);
    game::GameScene::build(*scene_, settings);
}

// The explicit resets put the scene before the store it was given, and both before the log file is
// unset; members would otherwise be destroyed after this body, with the log already unset.
GameSession::~GameSession() {
    scene_.reset();
    store_.reset();
    engine::Log::setFile({});
}

} // namespace app
