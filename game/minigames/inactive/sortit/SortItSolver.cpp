/*
 * Searches for a list of moves that sorts a set of tubes. solve clears the path and the visited
 * set, then search works depth first on tubes_ itself, making a move, recursing and undoing it on
 * failure. orderedMoves supplies the legal moves, best score first, and key turns the position
 * into the entry that seen_ remembers.
 */
#include "game/minigames/inactive/sortit/SortItSolver.h"

#include <algorithm>
#include <cstdint>

namespace game {

SortItSolver::SortItSolver(Tubes tubes, int colors, int maxPositions)
    : tubes_(std::move(tubes)), colors_(colors), maxPositions_(maxPositions) {}

// An empty tube fails the size test first, so front() is not called on it.
bool SortItSolver::finished(const std::vector<int>& tube) {
    return static_cast<int>(tube.size()) >= capacity &&
           std::all_of(tube.begin(), tube.begin() + capacity, [&](int c) { return c == tube.front(); });
}

bool SortItSolver::solved(const Tubes& tubes, int colors) {
    return std::count_if(tubes.begin(), tubes.end(), finished) >= colors;
}

// A negative index becomes a huge size_t and fails the range tests, which must stay ahead of the
// indexing.
bool SortItSolver::legal(const Tubes& tubes, Move move) {
    const auto from = static_cast<std::size_t>(move.from);
    const auto to = static_cast<std::size_t>(move.to);
    return move.from != move.to && from < tubes.size() && to < tubes.size() && !tubes[from].empty() &&
           !finished(tubes[from]) && !finished(tubes[to]) && static_cast<int>(tubes[to].size()) < capacity;
}

// No result means none was found within maxMoves and maxPositions_, not that none exists. After a
// success tubes_ stays in the solved position, as only failed moves are undone.
std::optional<std::vector<SortItSolver::Move>> SortItSolver::solve() {
    path_.clear();
    seen_.clear();
    if (search()) {
        return path_;
    }
    return std::nullopt;
}

std::size_t SortItSolver::KeyHash::operator()(const std::vector<int>& key) const {
    // 64-bit FNV-1a even where size_t is 32 bits (the web build).
    std::uint64_t hash = 1469598103934665603ULL;
    for (const int v : key) {
        // Adding 2 turns the separator -1 into 1 and colour 0 into 2, so neither is negative when
        // cast.
        hash = (hash ^ static_cast<std::uint64_t>(v + 2)) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}

std::vector<int> SortItSolver::key() const {
    std::vector<int> out;
    for (const auto& tube : tubes_) {
        out.insert(out.end(), tube.begin(), tube.end());
        // The separator keeps tube borders apart: {0},{1} gives 0,-1,1,-1 while {0,1},{} gives
        // 0,1,-1,-1.
        out.push_back(-1);
    }
    return out;
}

// Ranks a move as 3 onto the same colour, 2 from a mixed tube into an empty one, 1 onto another
// colour, and 0 for one to skip. `from` must hold a ball, so orderedMoves tests legal first.
int SortItSolver::score(Move move) const {
    const auto& from = tubes_[static_cast<std::size_t>(move.from)];
    const auto& to = tubes_[static_cast<std::size_t>(move.to)];
    const bool fromUniform = std::all_of(from.begin(), from.end(), [&](int c) { return c == from.back(); });
    if (to.empty()) {
        return fromUniform ? 0 : 2; // emptying a tube of one colour into another gains nothing
    }
    return to.back() == from.back() ? 3 : 1;
}

std::vector<SortItSolver::Move> SortItSolver::orderedMoves() const {
    std::vector<Move> moves;
    const auto count = static_cast<int>(tubes_.size());
    for (int from = 0; from < count; ++from) {
        for (int to = 0; to < count; ++to) {
            if (legal(tubes_, {from, to}) && score({from, to}) > 0) {
                moves.push_back({from, to});
            }
        }
    }
    // The stable sort keeps equal scores in index order, so the same tubes give the same search.
    std::stable_sort(moves.begin(), moves.end(), [&](Move a, Move b) { return score(a) > score(b); });
    return moves;
}

bool SortItSolver::search() {
    if (solved(tubes_, colors_)) {
        return true;
    }
    // The limits come after the solved test, so a solution of exactly maxMoves moves still counts.
    // They also come before the insert, so a position refused by a limit is not marked as seen.
    if (path_.size() >= maxMoves || static_cast<int>(seen_.size()) >= maxPositions_ ||
        !seen_.insert(key()).second) {
        return false;
    }
    for (const Move move : orderedMoves()) {
        auto& from = tubes_[static_cast<std::size_t>(move.from)];
        auto& to = tubes_[static_cast<std::size_t>(move.to)];
        to.push_back(from.back());
        from.pop_back();
        path_.push_back(move);
        if (search()) {
            return true;
        }
        // Undoes the move exactly, so the next candidate starts from the position that
        // orderedMoves saw.
        path_.pop_back();
        from.push_back(to.back());
        to.pop_back();
    }
    return false;
}

} // namespace game
