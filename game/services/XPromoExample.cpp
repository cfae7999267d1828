/*
 * Polls the scene's input and, when S or H goes down, asks the shared CrossManager to show or hide
 * the promotion.
 */
#include "game/services/XPromoExample.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/services/CrossManager.h"

namespace game {

void XPromoExample::update() {
    const engine::Input& input = scene().input();
    if (input.keyWentDown('s')) {
        CrossManager::Instance().ShowPromo();
    }
    if (input.keyWentDown('h')) {
        CrossManager::Instance().HidePromo();
    }
}

} // namespace game
