#pragma once

#include "engine/math/Vector2.h"
#include "game/bot/MiniGameBot.h"
#include "game/minigames/inactive/sortit/SortItSolver.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {
class Scene;
} // namespace engine

namespace game {

class SortItTube;

// Solves the tubes once and plays the moves tap by tap: the tube to lift from, then the tube to drop
// into. It solves again whenever the tubes are not as its plan expects.
class SortItBot : public MiniGameBot {
public:
    explicit SortItBot(engine::Scene& scene) : scene_(scene) {}

    void play(BotFinger& finger) override;

    // The tubes in play as the solver sees them: each tube's recorded colours, bottom first.
    static SortItSolver::Tubes readTubes();

private:
    static constexpr int settleFrames = 4;

    void lift(BotFinger& finger);
    void tapTube(BotFinger& finger, const SortItTube& tube);

    engine::Scene& scene_;
    int wait_ = 0;
    std::vector<SortItSolver::Move> plan_;
    std::size_t next_ = 0;
    SortItSolver::Tubes expected_;
    std::optional<SortItSolver::Move> pending_;
};

} // namespace game
