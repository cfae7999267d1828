/*
 * Finds the scene's settings holder through the shared sceneInstance helper.
 */
#include "game/services/GameConfig.h"

#include "game/common/SceneInstance.h"

namespace game {

GameConfig& GameConfig::Instance() {
    return sceneInstance<GameConfig>("GameConfig");
}

} // namespace game
