#pragma once

#include <optional>
#include <vector>

namespace game {

// Plans the sorting of a space table (see LockerRows) one move at a time: each kind gets the locker that
// already holds most of it, objects go straight into their kind's locker when it has room, and when none
// can, a stranger is taken out of a full locker to make room. A kind that is locked stays in its locker.
class LockerSolver {
public:
    struct Move {
        int from;
        int to;
    };

    // The next move, or none when every kind is in a locker of its own.
    static std::optional<Move> nextMove(const std::vector<int>& objectInThisSpace,
                                        const std::vector<int>& typeCompleted, int perLocker);

private:
    // Locker of each kind.
    static std::vector<int> assignLockers(const std::vector<int>& objectInThisSpace,
                                          const std::vector<int>& typeCompleted, int perLocker);
};

} // namespace game
