/*
 * Applies one fixed set of layout changes when the component awakes: it moves the bars, swaps two
 * groups of objects and resizes texts. Empty slots in the lists are skipped.
 */
#include "game/services/iPhoneX.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"

namespace game {

iPhoneX& iPhoneX::Instance() {
    return sceneInstance<iPhoneX>("iPhoneX");
}

void iPhoneX::awake() {
    isX = true;
    // The offsets are set inside the loop, even for an empty slot, so they stay 0 when topBar has
    // no entries.
    for (const auto& bar : topBar) {
        yOffset = -35;
        xOffset = -35;
        if (bar) {
            bar->transform().setLocalPosition({0, -30, 0});
        }
    }
    for (const auto& menu : topBarMenus) {
        if (menu) {
            menu->transform().setLocalPosition({0, -20, 0});
        }
    }
    for (const auto& o : notiPhoneXObjects) {
        if (o) {
            o->setActive(false);
        }
    }
    for (const auto& o : iPhoneXObjects) {
        if (o) {
            o->setActive(true);
        }
    }
    for (const auto& text : upgradeTexts) {
        if (text) {
            text->fontSize = 18;
        }
    }
}

} // namespace game
