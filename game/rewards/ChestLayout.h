#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Random;
}

namespace game {

class Chest;

// The prize draw both chest rooms share: every chest reset, one chest chosen for the kid-room object,
// then each coin amount in turn to a chest still without a prize.
class ChestLayout {
public:
    struct Arrays {
        std::vector<int>& prizes;
        std::vector<int>& whichPrize;
        std::vector<int>& prizeUsed;
        std::vector<int>& openChest;
        const std::vector<engine::Ref<Chest>>& chests;
    };
    // The coin amount a chest receives for a base amount.
    using Amount = std::function<int(int base)>;

    // A list longer than the chests can take (one is the object's) is cut, with a log line, so the
    // draw always ends.
    static void draw(engine::Random& random, const Arrays& room, const std::vector<int>& prizesAmount,
                     const Amount& amountOf, const char* roomName);

private:
    static void reset(const Arrays& room);
    // A uniform pick among the chests without a prize yet.
    static int freeChest(engine::Random& random, const Arrays& room);
};

} // namespace game
