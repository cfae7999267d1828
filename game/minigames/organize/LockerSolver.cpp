/*
 * Scores every way of giving each kind its own locker, then returns one move that brings the table
 * closer to the best of them. Nothing is kept between calls: the caller carries out the move, and
 * the next call plans afresh from the changed table. perLocker must be above 0, and there must be
 * no more kinds than lockers, because nextMove looks up a home for each kind it meets.
 */
#include "game/minigames/organize/LockerSolver.h"

#include "game/minigames/organize/LockerRows.h"

#include <cstddef>

namespace game {

namespace {

// A locked kind must keep its locker whatever the counts say.
constexpr int lockedScore = 1000;

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

struct Table {
    const std::vector<int>& spaces;
    int perLocker;

    int lockers() const { return static_cast<int>(spaces.size()) / perLocker; }
    int lockerOf(int space) const { return space / perLocker; }
    int count(int locker, int kind) const {
        int n = 0;
        for (int s = locker * perLocker; s < (locker + 1) * perLocker; ++s) {
            n += spaces[at(s)] == kind ? 1 : 0;
        }
        return n;
    }
    std::optional<int> freeSpace(int locker) const {
        for (int s = locker * perLocker; s < (locker + 1) * perLocker; ++s) {
            if (spaces[at(s)] == LockerRows::empty) {
                return s;
            }
        }
        return std::nullopt;
    }
};

// Tries every injective assignment of kinds to lockers (a handful with a row of lockers) for the most
// objects already in place.
void bestAssignment(const Table& table, const std::vector<int>& typeCompleted, std::vector<int>& current,
                    std::vector<bool>& used, int score, int& bestScore, std::vector<int>& best) {
    const auto kind = current.size();
    if (kind == typeCompleted.size()) {
        // The strict comparison keeps the first of equal assignments, so a tie is settled the same
        // way for the same table. The starting score of -1 lets an assignment with nothing in
        // place win too.
        if (score > bestScore) {
            bestScore = score;
            best = current;
        }
        return;
    }
    for (int locker = 0; locker < table.lockers(); ++locker) {
        if (used[at(locker)]) {
            continue;
        }
        const int kindInt = static_cast<int>(kind);
        const int here = table.count(locker, kindInt);
        // A completed kind earns the bonus only in the locker it fills. With 16 spaces the plain
        // counts add up to 16 at most, so 1000 outweighs them.
        const bool locked = typeCompleted[kind] == 1 && here == table.perLocker;
        // current and used are shared by the whole recursion, so both are undone after the call,
        // before the next locker is tried.
        used[at(locker)] = true;
        current.push_back(locker);
        bestAssignment(table, typeCompleted, current, used, score + here + (locked ? lockedScore : 0),
                       bestScore, best);
        current.pop_back();
        used[at(locker)] = false;
    }
}

} // namespace

std::vector<int> LockerSolver::assignLockers(const std::vector<int>& objectInThisSpace,
                                             const std::vector<int>& typeCompleted, int perLocker) {
    const Table table{objectInThisSpace, perLocker};
    std::vector<int> current;
    std::vector<bool> used(at(table.lockers()), false);
    std::vector<int> best;
    int bestScore = -1;
    bestAssignment(table, typeCompleted, current, used, 0, bestScore, best);
    return best;
}

std::optional<LockerSolver::Move> LockerSolver::nextMove(const std::vector<int>& objectInThisSpace,
                                                         const std::vector<int>& typeCompleted,
                                                         int perLocker) {
    const Table table{objectInThisSpace, perLocker};
    const std::vector<int> home = assignLockers(objectInThisSpace, typeCompleted, perLocker);
    const int spaces = static_cast<int>(objectInThisSpace.size());
    const auto misplaced = [&](int s) {
        const int kind = objectInThisSpace[at(s)];
        // The empty test comes first because -1 must not be used as an index into home.
        return kind != LockerRows::empty && table.lockerOf(s) != home[at(kind)];
    };
    std::optional<Move> blocked;
    for (int s = 0; s < spaces; ++s) {
        if (!misplaced(s)) {
            continue;
        }
        // A direct move wins over making room. If the object in space 1 belongs in locker 3 and
        // space 14 is that locker's first free one, the move is 1 to 14.
        if (const auto to = table.freeSpace(home[at(objectInThisSpace[at(s)])])) {
            return Move{s, *to};
        }
        if (!blocked) {
            // Only from is read later; the -1 is never returned as a target.
            blocked = Move{s, -1};
        }
    }
    if (!blocked) {
        return std::nullopt;
    }
    // Every misplaced object faces a full locker: move a stranger out of the first one's locker.
    const int full = home[at(objectInThisSpace[at(blocked->from)])];
    for (int s = full * perLocker; s < (full + 1) * perLocker; ++s) {
        if (!misplaced(s)) {
            continue;
        }
        for (int to = 0; to < spaces; ++to) {
            // The target must lie outside the full locker, or the move would free nothing there.
            // It need not be the stranger's own home, since that is full as well at this point.
            if (objectInThisSpace[at(to)] == LockerRows::empty && table.lockerOf(to) != full) {
                return Move{s, to};
            }
        }
    }
    // Reached when no stranger can leave, for example because the table has no free space at all.
    return std::nullopt;
}

} // namespace game
