/*
 * Restarts coin fly-ins and switches the two exam panels, for calls from code and from animation
 * clips. The coin methods differ only in which list they hand to one shared loop, and the panel
 * methods share one switch that tolerates an unset panel. The win screen's end is passed straight
 * on to Menus, so no screen state is kept here.
 */
#include "game/flow/MenusAnimator.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneInstance.h"
#include "game/flow/CoinAnim.h"
#include "game/flow/Menus.h"

namespace game {

// A clip reaches a method only by the exact string given here. The coin methods are not among
// them: MiniGamesManager calls coinAnim directly when it pays.
MenusAnimator::MenusAnimator() {
    defineOperation("miniGameCompletedFalse", &MenusAnimator::miniGameCompletedFalse);
    defineOperation("openExamFailed", &MenusAnimator::openExamFailed);
    defineOperation("closeExamFailed", &MenusAnimator::closeExamFailed);
    defineOperation("openExamPassed", &MenusAnimator::openExamPassed);
    defineOperation("closeExamPassed", &MenusAnimator::closeExamPassed);
}

MenusAnimator& MenusAnimator::Instance() {
    return sceneInstance<MenusAnimator>("MenusAnimator");
}

// An unset slot is skipped, so the remaining coins still restart.
void MenusAnimator::restart(const CoinList& coins) {
    for (const auto& coin : coins) {
        if (coin) {
            coin->startAgain();
        }
    }
}

void MenusAnimator::coinAnim() {
    restart(coinObject);
}

void MenusAnimator::coinAnim2() {
    restart(coinObject2);
}

void MenusAnimator::coinAnim3() {
    restart(coinObject3);
}

void MenusAnimator::miniGameCompletedFalse() {
    Menus::Instance().setMiniGameCompletedFalse();
}

void MenusAnimator::show(const engine::Ref<engine::GameObject>& panel, bool visible) {
    if (panel) {
        panel->setActive(visible);
    }
}

void MenusAnimator::openExamFailed() {
    show(examFailedMenu, true);
}

void MenusAnimator::closeExamFailed() {
    show(examFailedMenu, false);
}

void MenusAnimator::openExamPassed() {
    show(examPassedMenu, true);
}

void MenusAnimator::closeExamPassed() {
    show(examPassedMenu, false);
}

} // namespace game
