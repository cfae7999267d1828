#include "game/minigames/board/BoardBot.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/board/BoardManager.h"
#include "game/minigames/board/SpongeController.h"

#include <array>

namespace game {

namespace {

// Turning points of the sweep in the board's own plane (its mesh runs from -5 to 5 along x and z),
// slightly past its edges so the foam spread beyond them goes too.
constexpr std::array<float, 7> rows{4.7F, 3.15F, 1.6F, 0.0F, -1.6F, -3.15F, -4.7F};
constexpr float sideReach = 5.5F;

engine::Vector3 turningPoint(std::size_t index) {
    const std::size_t row = (index / 2) % (rows.size() * 2 - 2);
    const std::size_t bounced = row < rows.size() ? row : rows.size() * 2 - 2 - row;
    const float side = (index % 4 == 0 || index % 4 == 3) ? sideReach : -sideReach;
    return {side, 0.0F, rows[bounced]};
}

} // namespace

void BoardBot::play(BotFinger& finger) {
    BoardManager& board = BoardManager::Instance();
    const engine::Camera* camera = board.camera.get();
    if (camera == nullptr || !board.board) {
        return;
    }
    const engine::Vector3 offset = SpongeController::Instance().offset;
    const engine::Vector3 aim =
        camera->worldToScreenPoint(board.board->transform().transformPoint(turningPoint(target_)));
    const engine::Vector2 goal{aim.x - offset.x, aim.y - offset.y};
    if (!finger.held()) {
        finger.press(goal);
        return;
    }
    const engine::Vector2 from = finger.position();
    const engine::Vector2 way = goal - from;
    const float distance = way.magnitude();
    if (distance <= stepPixels) {
        finger.moveTo(goal);
        ++target_;
        return;
    }
    finger.moveTo(from + way * (stepPixels / distance));
}

} // namespace game
