/*
 * Carries out one drag at a time as a small state machine that advances once per play call: count
 * down a wait, press on the planned object if the finger is up, otherwise slide and finally
 * release. wait_ holds the machine still after the press and after the drop, and frame_ counts the
 * slide steps since the press.
 */
#include "game/minigames/organize/OrganizeBot.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/organize/LockerSolver.h"
#include "game/minigames/organize/OrganizeManager.h"

#include <cstddef>

namespace game {

void OrganizeBot::play(BotFinger& finger) {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (!finger.held()) {
        startMove(finger);
        return;
    }
    ++frame_;
    const float t = static_cast<float>(frame_) / static_cast<float>(slideFrames);
    // The fraction is capped at 1: step 4 of 8 is half way, step 8 arrives, and step 9 rests on
    // the target before the release.
    finger.moveTo(from_ + (to_ - from_) * (t < 1.0F ? t : 1.0F));
    if (frame_ > slideFrames) {
        finger.release();
        wait_ = settleFrames;
    }
}

bool OrganizeBot::startMove(BotFinger& finger) {
    const OrganizeManager& manager = OrganizeManager::Instance();
    // Outside a running round the finger stays up, and the next play call asks again.
    if (!manager.havingSomeFun) {
        return false;
    }
    const auto move = LockerSolver::nextMove(manager.objectInThisSpace, manager.typeCompleted,
                                             manager.howManyObjectsOfTheSameType);
    if (!move) {
        return false;
    }
    from_ = screenPointOfSpace(move->from);
    to_ = screenPointOfSpace(move->to);
    frame_ = 0;
    finger.press(from_);
    wait_ = 1; // let a step see the press before the slide
    return true;
}

engine::Vector2 OrganizeBot::screenPointOfSpace(int space) const {
    const OrganizeManager& manager = OrganizeManager::Instance();
    const engine::Camera* camera = engine::Camera::main(scene_);
    const auto& position = manager.objectPositions[static_cast<std::size_t>(space)];
    if (camera == nullptr || !position) {
        return {};
    }
    const engine::Vector3 screen = camera->worldToScreenPoint(position->transform().position());
    return {screen.x, screen.y};
}

} // namespace game
