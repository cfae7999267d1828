#pragma once

#include <cstddef>
#include <optional>
#include <unordered_set>
#include <vector>

namespace game {

// Finds a sequence of moves that sorts the tubes: a depth-first search that tries the tidy moves
// first (onto a ball of the same colour, then into an empty tube) and never revisits a position.
class SortItSolver {
public:
    static constexpr int capacity = 4;
    static constexpr std::size_t maxMoves = 160;

    struct Move {
        int from;
        int to;
        bool operator==(const Move&) const = default;
    };
    // Each tube's colours, bottom first.
    using Tubes = std::vector<std::vector<int>>;

    SortItSolver(Tubes tubes, int colors, int maxPositions = 200000);

    std::optional<std::vector<Move>> solve();

    static bool finished(const std::vector<int>& tube);
    static bool solved(const Tubes& tubes, int colors);
    static bool legal(const Tubes& tubes, Move move);

private:
    bool search();
    std::vector<Move> orderedMoves() const;
    int score(Move move) const;
    std::vector<int> key() const;

    struct KeyHash {
        std::size_t operator()(const std::vector<int>& key) const;
    };

    Tubes tubes_;
    int colors_;
    int maxPositions_;
    std::vector<Move> path_;
    std::unordered_set<std::vector<int>, KeyHash> seen_;
};

} // namespace game
