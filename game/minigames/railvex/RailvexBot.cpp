#include "game/minigames/railvex/RailvexBot.h"

#include "engine/input/Screen.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/railvex/RailvexManager.h"

namespace game {

void RailvexBot::play(BotFinger& finger) {
    const engine::Screen& screen = finger.screen();
    if (!finger.held()) {
        finger.press({static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.3F});
        return;
    }
    const float fifth = static_cast<float>(screen.height / 5);
    const float wanted = (lever - RailvexManager::Instance().force) * fifth;
    if (wanted <= 1.0F && wanted >= -1.0F) {
        return;
    }
    engine::Vector2 at = finger.position();
    at.y += wanted;
    if (at.y < 0.0F || at.y > static_cast<float>(screen.height)) {
        finger.release(); // out of room: lift the finger and press again
        return;
    }
    finger.moveTo(at);
}

} // namespace game
