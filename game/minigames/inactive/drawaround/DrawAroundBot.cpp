/*
 * Sends a press only when play is on and the finger is up, and a release only when play is off and
 * the finger is down, so repeated calls change nothing in between.
 */
#include "game/minigames/inactive/drawaround/DrawAroundBot.h"

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/inactive/drawaround/DrawAroundManager.h"

namespace game {

void DrawAroundBot::play(BotFinger& finger) {
    const bool playing = DrawAroundManager::Instance().playing;
    if (playing && !finger.held()) {
        const engine::Screen& screen = scene_.screen();
        finger.press({static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.4F});
    } else if (!playing && finger.held()) {
        finger.release();
    }
}

} // namespace game
