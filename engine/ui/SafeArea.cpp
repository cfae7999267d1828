/*
 * Turns the screen's safe-area insets into anchors, adding a RectTransform on waking if the object
 * has none.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::awake() {
    if (gameObject().getComponent<RectTransform>() == nullptr) {
        gameObject().addComponent<RectTransform>();
    }
    fit();
}

void SafeArea::fit() {
    RectTransform* rect = gameObject().getComponent<RectTransform>();
    const Screen& screen = scene().screen();
    // Without a screen size the divisions below would be by zero, so the earlier anchors stay.
    if (rect == nullptr || screen.width <= 0 || screen.height <= 0) {
        return;
    }
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    // A left inset of 60 on a screen 1200 wide puts the left anchor at 0.05.
    rect->anchorMin = {static_cast<float>(screen.insets.left) / width,
                       static_cast<float>(screen.insets.bottom) / height};
    rect->anchorMax = {1.0F - static_cast<float>(screen.insets.right) / width,
                       1.0F - static_cast<float>(screen.insets.top) / height};
    rect->anchoredPosition = {};
    rect->sizeDelta = {};
}

} // namespace engine
