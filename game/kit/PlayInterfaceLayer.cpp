/*
 * Adds a CanvasGroup to its object, then late each frame makes it transparent and lets taps
 * through while a covering screen is active.
 */
#include "game/kit/PlayInterfaceLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace game {

void PlayInterfaceLayer::awake() {
    gameObject().addComponent<engine::CanvasGroup>();
}

bool PlayInterfaceLayer::covered() const {
    // Empty references are skipped, and an empty list counts as not covered.
    return std::any_of(
        coveringScreens.begin(), coveringScreens.end(),
        [](const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeInHierarchy(); });
}

void PlayInterfaceLayer::lateUpdate() {
    if (auto* group = gameObject().getComponent<engine::CanvasGroup>()) {
        const bool hide = covered();
        group->alpha = hide ? 0.0F : 1.0F;
        group->blocksRaycasts = !hide;
    }
}

} // namespace game
