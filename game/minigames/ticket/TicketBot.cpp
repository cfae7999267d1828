/*
 * Plays the ticket game through the finger: a call to play either waits or taps one key, chosen
 * from how many digits the manager already holds.
 */
#include "game/minigames/ticket/TicketBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/ticket/TicketManager.h"
#include "game/minigames/ticket/TicketNumber.h"

namespace game {

std::optional<engine::Vector2> TicketBot::keyOnScreen(int digit) const {
    const engine::Camera* camera = engine::Camera::main(scene_);
    if (camera == nullptr) {
        return std::nullopt;
    }
    for (const TicketNumber* key : scene_.findObjectsOfType<TicketNumber>()) {
        if (digit < 0 ? key->enter : !key->enter && key->number == digit) {
            const engine::Vector3 at = camera->worldToScreenPoint(key->transform().position());
            return engine::Vector2{at.x, at.y};
        }
    }
    return std::nullopt;
}

void TicketBot::play(BotFinger& finger) {
    if (finger.held()) {
        return;
    }
    // Counts down only on calls where the finger is not held.
    if (wait_ > 0) {
        --wait_;
        return;
    }
    const TicketManager& manager = TicketManager::Instance();
    if (!manager.playing || !manager.canWrite) {
        return;
    }
    const int typed = manager.currentNumber;
    // With nothing typed the next key is ticketNumber[0]; once typed reaches digits, -1 asks for
    // the enter key.
    const int next =
        typed < TicketManager::digits ? manager.ticketNumber[static_cast<std::size_t>(typed)] : -1;
    // If no key is found, no pause is set and the next call tries again.
    if (const auto at = keyOnScreen(next)) {
        finger.tap(*at);
        wait_ = settleFrames;
    }
}

} // namespace game
