#include "game/services/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void UIPanel::onEnable() {
    canvasGroup = gameObject().getComponent<engine::CanvasGroup>();
}

// A panel opened before it was ever active has not looked its group up yet.
engine::CanvasGroup* UIPanel::group() {
    if (!canvasGroup) {
        canvasGroup = gameObject().getComponent<engine::CanvasGroup>();
    }
    if (!canvasGroup) {
        engine::Log::line("ui: panel " + gameObject().name() + " has no canvas group");
    }
    return canvasGroup.get();
}

void UIPanel::Open() {
    if (engine::CanvasGroup* g = group()) {
        g->gameObject().setActive(true);
        g->alpha = 1.0F;
    }
}

void UIPanel::Close() {
    if (engine::CanvasGroup* g = group()) {
        g->alpha = 0.0F;
        g->gameObject().setActive(false);
    }
}

} // namespace game
