/*
 * Plays the sorting game by tapping tubes. play waits until the finger is free and the pause after
 * the last tap is over, then lifts the next ball of the plan or drops the one in the air.
 * expected_ holds the tubes as the plan leaves them, and lift solves again when the real ones
 * differ or the plan has run out.
 */
#include "game/minigames/inactive/sortit/SortItBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/inactive/sortit/SortItManager.h"
#include "game/minigames/inactive/sortit/SortItTube.h"

namespace game {

SortItSolver::Tubes SortItBot::readTubes() {
    SortItSolver::Tubes tubes;
    for (const auto& tube : SortItManager::Instance().tubes) {
        std::vector<int> colors;
        // A missing tube gives an empty list and is not skipped, so the solver's tube numbers
        // still index the manager's tubes.
        for (int place = 0; tube && place < tube->ballsInside; ++place) {
            colors.push_back(tube->whichBall[static_cast<std::size_t>(place)]);
        }
        tubes.push_back(std::move(colors));
    }
    return tubes;
}

void SortItBot::tapTube(BotFinger& finger, const SortItTube& tube) {
    const engine::Camera* camera = engine::Camera::main(scene_);
    const auto& middle = tube.positions[1];
    if (camera == nullptr || !middle) {
        return;
    }
    const engine::Vector3 at = camera->worldToScreenPoint(middle->transform().position());
    finger.tap({at.x, at.y});
    wait_ = settleFrames;
}

void SortItBot::lift(BotFinger& finger) {
    const SortItSolver::Tubes tubes = readTubes();
    if (next_ >= plan_.size() || tubes != expected_) {
        plan_ = SortItSolver(tubes, SortItManager::Instance().numberOfTubesToFill)
                    .solve()
                    .value_or(std::vector<SortItSolver::Move>{});
        next_ = 0;
        expected_ = tubes;
    }
    // With no solution, or nothing left to move, there is no tap, and the next lift solves again.
    if (next_ >= plan_.size()) {
        return;
    }
    // Kept until the drop, which needs the target tube and may come several frames later.
    pending_ = plan_[next_++];
    tapTube(finger, *SortItManager::Instance().tubes[static_cast<std::size_t>(pending_->from)]);
}

void SortItBot::play(BotFinger& finger) {
    if (finger.held()) {
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    const SortItManager& manager = SortItManager::Instance();
    if (!manager.playing) {
        return;
    }
    if (!manager.ballSelected) {
        lift(finger);
        return;
    }
    if (!pending_) {
        // A ball lifted by someone else's tap goes back where it came from.
        if (manager.whichTubeSelected) {
            tapTube(finger, *manager.whichTubeSelected);
        }
        return;
    }
    // Lists run from the bottom up, so the ball that moves is the last one. The move is entered
    // before the drop is seen, ready for the comparison at the next lift.
    auto& from = expected_[static_cast<std::size_t>(pending_->from)];
    expected_[static_cast<std::size_t>(pending_->to)].push_back(from.back());
    from.pop_back();
    tapTube(finger, *manager.tubes[static_cast<std::size_t>(pending_->to)]);
    pending_.reset();
}

} // namespace game
