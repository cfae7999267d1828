/*
 * Treats the space table as consecutive groups of perLocker entries, one group per locker. The
 * manager deals a round, deals again while sorted reports a finished locker, and later runs the
 * same check on the table as objects are moved.
 */
#include "game/minigames/organize/LockerRows.h"

#include "engine/math/Random.h"

#include <algorithm>
#include <cstddef>

namespace game {

std::vector<LockerRows::SortedRow> LockerRows::sorted(const std::vector<int>& objectInThisSpace,
                                                      int perLocker) {
    std::vector<SortedRow> rows;
    const auto group = static_cast<std::size_t>(perLocker);
    // A perLocker of 0 skips the loop, which would otherwise never advance. Spaces that do not
    // fill a group are left out: 10 spaces in fours give lockers 0 and 1.
    for (std::size_t first = 0; group > 0 && first + group <= objectInThisSpace.size(); first += group) {
        const auto begin = objectInThisSpace.begin() + static_cast<std::ptrdiff_t>(first);
        const int kind = *begin;
        const bool same = std::all_of(begin, begin + static_cast<std::ptrdiff_t>(group),
                                      [kind](int k) { return k == kind; });
        if (same && kind != empty) {
            rows.push_back({static_cast<int>(first / group), kind});
        }
    }
    return rows;
}

void LockerRows::deal(engine::Random& random, std::vector<int>& spaceAvailable,
                      std::vector<int>& objectInThisSpace, int kinds, int perKind) {
    std::fill(spaceAvailable.begin(), spaceAvailable.end(), 0);
    std::fill(objectInThisSpace.begin(), objectInThisSpace.end(), empty);
    const int spaces = static_cast<int>(spaceAvailable.size());
    for (int kind = 0; kind < kinds; ++kind) {
        for (int n = 0; n < perKind; ++n) {
            auto space = static_cast<std::size_t>(random.range(0, spaces));
            // Redraws until it hits a free space, so it would never end once every space is taken.
            while (spaceAvailable[space] == 1) {
                space = static_cast<std::size_t>(random.range(0, spaces));
            }
            spaceAvailable[space] = 1;
            objectInThisSpace[space] = kind;
        }
    }
}

} // namespace game
