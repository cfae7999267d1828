#pragma once

#include "engine/math/Vector2.h"
#include "game/bot/MiniGameBot.h"

namespace engine {
class Scene;
}

namespace game {

// Sorts the lockers with the finger: reads the space table, asks LockerSolver for the next move, and
// drags that object from its space to the planned one in a short slide.
class OrganizeBot : public MiniGameBot {
public:
    explicit OrganizeBot(engine::Scene& scene) : scene_(scene) {}

    void play(BotFinger& finger) override;

private:
    static constexpr int slideFrames = 8;
    static constexpr int settleFrames = 3; // after a drop, so the table has taken it

    bool startMove(BotFinger& finger);
    engine::Vector2 screenPointOfSpace(int space) const;

    engine::Scene& scene_;
    engine::Vector2 from_;
    engine::Vector2 to_;
    int frame_ = 0;
    int wait_ = 0;
};

} // namespace game
