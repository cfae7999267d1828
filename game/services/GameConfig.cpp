#include "game/services/GameConfig.h"

#include "game/flow/SceneInstance.h"

namespace game {

GameConfig& GameConfig::Instance() {
    return sceneInstance<GameConfig>("GameConfig");
}

} // namespace game
