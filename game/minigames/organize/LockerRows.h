#pragma once

#include <vector>

namespace engine {
class Random;
}

namespace game {

// The rules of the space table, kept apart from the scene so the deal and the bot can use them: spaces
// are ordered locker by locker, one locker per group of `perLocker` spaces; a space holds a kind or -1.
class LockerRows {
public:
    struct SortedRow {
        int locker;
        int kind;
    };

    static constexpr int empty = -1;

    // The lockers whose every space holds the same kind.
    static std::vector<SortedRow> sorted(const std::vector<int>& objectInThisSpace, int perLocker);

    // Puts `perKind` objects of each of `kinds` kinds on uniformly drawn free spaces (tables cleared first);
    // kinds x perKind must not exceed the spaces.
    static void deal(engine::Random& random, std::vector<int>& spaceAvailable,
                     std::vector<int>& objectInThisSpace, int kinds, int perKind);
};

} // namespace game
