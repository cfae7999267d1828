#pragma once

#include "engine/math/Vector2.h"
#include "game/bot/MiniGameBot.h"

#include <vector>

namespace engine {
class Spline;
}

namespace game {

class TrainTaxiJunction;

// Swipes at every junction towards the nearest line that still has passengers waiting, never onto
// a line that ends at an obstacle.
class TrainTaxiBot : public MiniGameBot {
public:
    void play(BotFinger& finger) override;

private:
    // How good a way on is: fewer junctions to the next waiting passengers first, then more of them.
    struct Prospect {
        int junctions = -1; // -1: no passenger can be reached that way
        int passengers = 0;
        bool betterThan(const Prospect& other) const;
    };

    static int chooseDirection(const TrainTaxiJunction& junction);
    static Prospect explore(engine::Spline* line);
    static bool blocked(const engine::Spline& line);
    static int waitingBeside(const engine::Spline& line);
    static TrainTaxiJunction* junctionAfter(const engine::Spline& line);

    enum class Stroke { None, Pressed, Moved };
    Stroke stroke_ = Stroke::None;
    engine::Vector2 strokeEnd_;
};

} // namespace game
