/*
 * Keeps the backpack's progress and shows it. winFill stores the raised level count and sets the
 * target percentage; update then eases the shown number and the fill picture towards that target,
 * so the other methods just change currentPercentage. A full box schedules the bag's animation and
 * the video button, and watchAndGet hands out the prize and empties the target.
 */
#include "game/rewards/BoxManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"
#include "game/flow/Menus.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/kidroom/KidRoomRewardObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

BoxManager::BoxManager() {
    defineOperation("backpackAnim", &BoxManager::backpackAnim);
    defineOperation("showVideoButton", &BoxManager::showVideoButton);
}

BoxManager& BoxManager::Instance() {
    return sceneInstance<BoxManager>("BoxManager");
}

void BoxManager::awake() {
    currentFill = scene().store().GetInt("currentFillBox", 0);
}

void BoxManager::winFill() {
    engine::SettingsStore& store = scene().store();
    const int levelsPerBox = store.GetInt("watchAndGetValue", 4);
    const int counter = store.GetInt("currentFillBox", 0) + 1;
    currentFill = counter;
    store.SetInt("currentFillBox", counter);
    // The count is already saved here; a setting of zero or less leaves the percentage alone and
    // avoids a division by zero.
    if (levelsPerBox <= 0) {
        return;
    }
    // With 4 levels per box, counts 1 to 4 give 25, 50, 75 and 100.
    currentPercentage = (100.0F / static_cast<float>(levelsPerBox)) * static_cast<float>(counter);
    if (currentPercentage < 100.0F) {
        return;
    }
    currentPercentage = 100.0F;
    // Only the stored count restarts. The percentage stays at 100, so the bag looks full until
    // watchAndGet clears it or the next win sets a new value.
    store.SetInt("currentFillBox", 0);
    invoke("backpackAnim", fullDelaySeconds);
    invoke("showVideoButton", fullDelaySeconds);
}

void BoxManager::backpackAnim() {
    for (const auto& animator : backpackAnimator) {
        if (animator) {
            animator->setTrigger("anim");
        }
    }
}

void BoxManager::showVideoButton() {
    Menus::Instance().showVideoBox(true);
}

void BoxManager::update() {
    updateText();
}

void BoxManager::updateText() {
    const float before = currentPercentageDisplay;
    currentPercentageDisplay = engine::Mathf::smoothDamp(
        currentPercentageDisplay, currentPercentage, refVelocity, smoothTime, scene().clock().deltaTime());
    const std::string text = "%" + std::to_string(engine::Mathf::roundToInt(currentPercentageDisplay));
    for (const auto& label : percentageFilledText) {
        if (label) {
            label->setText(text);
        }
    }
    // At 25 percent the fill sits at 15 + 84 * 0.25 = 36; the clamp holds it between its two end
    // positions.
    const float fraction = std::clamp(currentPercentageDisplay / 100.0F, 0.0F, 1.0F);
    for (const auto& rect : blackFill) {
        if (rect) {
            rect->anchoredPosition = {0.0F, blackFillEmptyY + (blackFillFullY - blackFillEmptyY) * fraction};
        }
    }
    // The easing creeps up on its target, so the last 0.1 is jumped. The labels are already
    // written by now and show the exact value on the next frame.
    if (std::abs(before - currentPercentage) <= 0.1F) {
        currentPercentageDisplay = currentPercentage;
    }
}

void BoxManager::givePrizeShown() {
    KidRoomManager& room = KidRoomManager::Instance();
    // The order is draw, copy the room, then refresh the shown object; both callers hand the prize
    // over after that.
    room.randomPrize();
    if (watchAndGetPrize) {
        watchAndGetPrize->whichRoom = room.whichRoom();
        watchAndGetPrize->changeObject();
    }
}

void BoxManager::watchAndGet() {
    givePrizeShown();
    KidRoomManager::Instance().givePrize();
    currentPercentage = 0.0F;
}

void BoxManager::watchAndGetJackpot() {
    givePrizeShown();
    KidRoomManager::Instance().givePrize();
}

} // namespace game
