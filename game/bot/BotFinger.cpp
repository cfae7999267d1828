/*
 * Turns taps and slides into pointer calls on the scene's input, with a frame countdown lifting
 * each tap.
 */
#include "game/bot/BotFinger.h"

#include "engine/core/Scene.h"

namespace game {

const engine::Screen& BotFinger::screen() const {
    return scene_.screen();
}

void BotFinger::frame() {
    // After a tap the second call lifts the finger; at -1 no countdown runs and a press stays
    // held.
    if (framesUntilRelease_ > 0 && --framesUntilRelease_ == 0) {
        release();
    }
}

void BotFinger::tap(engine::Vector2 at) {
    press(at);
    framesUntilRelease_ = tapFrames;
}

void BotFinger::press(engine::Vector2 at) {
    // Also cancels an earlier tap's countdown, which would otherwise cut this press short.
    release();
    at_ = at;
    scene_.input().movePointer(at);
    scene_.input().pressPointer(at);
    holding_ = true;
}

void BotFinger::moveTo(engine::Vector2 at) {
    at_ = at;
    scene_.input().movePointer(at);
}

void BotFinger::release() {
    if (holding_) {
        scene_.input().releasePointer(at_);
    }
    holding_ = false;
    framesUntilRelease_ = -1;
}

} // namespace game
