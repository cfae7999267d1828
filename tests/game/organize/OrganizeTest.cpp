/*
 * Tests the locker-sorting game on two levels. The LockerDeal and LockerRows tests work on plain
 * tables, one entry per space holding a kind or LockerRows::empty, so thousands of deals run
 * without a scene. The OrganizeLevel tests start the real level and move objects by screen drags,
 * then compare the manager's table, the space flags and the objects themselves.
 * LockerSolver::nextMove serves both: it drives solve() on a table and picks the drags that win
 * the level.
 */
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/organize/LockerRows.h"
#include "game/minigames/organize/LockerSolver.h"
#include "game/minigames/organize/OrganizeManager.h"
#include "game/minigames/organize/OrganizeObject.h"
#include "tests/support/GameHarness.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using game::LockerRows;
using game::LockerSolver;
using game::OrganizeManager;

constexpr int lockerPosition = 4; // of mini-game 4 in the default rotation
constexpr int perLocker = 4;
constexpr int kinds = 3;
// Space s belongs to locker s / perLocker, so space 13 is in locker 3. Three kinds of four objects
// fill 12 of the 16 spaces, which leaves one locker's worth of free spaces to move through.
constexpr int spaces = 16;

// Applies solver moves to a table until it is sorted; the number of moves, or -1 past the limit.
int solve(std::vector<int> table, int limit) {
    std::vector<int> completed(kinds, 0);
    // The table is tested before each move, so one sorted by the last allowed move still counts:
    // with a limit of 24, the 24th move is checked at moves == 24.
    for (int moves = 0; moves <= limit; ++moves) {
        for (const auto& row : LockerRows::sorted(table, perLocker)) {
            completed[static_cast<std::size_t>(row.kind)] = 1;
        }
        if (static_cast<int>(LockerRows::sorted(table, perLocker).size()) >= kinds) {
            return moves;
        }
        const auto move = LockerSolver::nextMove(table, completed, perLocker);
        // A solver without a move, or one that names a taken space, counts as a failure. Past this
        // check the target is empty, so the swap below is a plain move.
        if (!move || table[static_cast<std::size_t>(move->to)] != LockerRows::empty) {
            return -1;
        }
        std::swap(table[static_cast<std::size_t>(move->from)], table[static_cast<std::size_t>(move->to)]);
    }
    return -1;
}

TEST(LockerDeal, NeverStartsSortedAndIsAlwaysSolvable) {
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        engine::Random random(seed);
        std::vector<int> available(spaces, 0);
        std::vector<int> table(spaces, LockerRows::empty);
        // Deals again while any locker is already sorted. The vectors go back in without being
        // cleared here, so each deal has to replace the last one; the count of four per kind below
        // checks the result.
        do {
            LockerRows::deal(random, available, table, kinds, perLocker);
        } while (!LockerRows::sorted(table, perLocker).empty());
        for (int kind = 0; kind < kinds; ++kind) {
            ASSERT_EQ(std::count(table.begin(), table.end(), kind), perLocker) << "seed " << seed;
        }
        // The limit is 24 moves, two for each of the 12 objects. A failed solve gives -1, so any
        // result from 0 up means solved.
        ASSERT_GE(solve(table, 2 * kinds * perLocker), 0) << "seed " << seed;
    }
}

// Every object outside its kind's locker moves at least once: the fewest moves any player can make,
// over the best choice of a locker for each kind.
int fewestPossibleMoves(const std::vector<int>& table) {
    // lockers[k] is the locker given to kind k, and the fourth entry is the one left over. The
    // ascending start matters: next_permutation stops after the last order, so only from the first
    // one does it pass through all 24.
    std::vector<int> lockers(spaces / perLocker);
    std::iota(lockers.begin(), lockers.end(), 0);
    int fewest = spaces;
    do {
        int misplaced = 0;
        for (int space = 0; space < spaces; ++space) {
            const int kind = table[static_cast<std::size_t>(space)];
            // With kind 1 on space 9, the object is in locker 9 / 4 = 2 and counts as misplaced
            // unless lockers[1] is 2.
            if (kind != LockerRows::empty && lockers[static_cast<std::size_t>(kind)] != space / perLocker) {
                ++misplaced;
            }
        }
        fewest = std::min(fewest, misplaced);
    } while (std::next_permutation(lockers.begin(), lockers.end()));
    return fewest;
}

// The bot's plan against the fewest moves possible, over many deals: it may take a stranger out of a
// full locker first, never more than once for each kind.
TEST(LockerDeal, TheBotsPlanIsCloseToTheFewestMovesPossible) {
    int planned = 0;
    int fewest = 0;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        engine::Random random(seed);
        std::vector<int> available(spaces, 0);
        std::vector<int> table(spaces, LockerRows::empty);
        do {
            LockerRows::deal(random, available, table, kinds, perLocker);
        } while (!LockerRows::sorted(table, perLocker).empty());
        const int moves = solve(table, 2 * kinds * perLocker);
        const int least = fewestPossibleMoves(table);
        ASSERT_LE(moves, least + kinds) << "seed " << seed;
        planned += moves;
        fewest += least;
    }
    RecordProperty("averageMoves", std::to_string(planned / 1000.0));
    RecordProperty("averageFewestPossible", std::to_string(fewest / 1000.0));
    // Over all deals together the plan may cost a quarter more than the minimum. The integer
    // division rounds the bound down: a minimum of 7001 allows 8751 moves.
    EXPECT_LE(planned, fewest * 5 / 4);
}

TEST(LockerRowsSorted, CountsOnlyFullLockersOfOneKind) {
    // Locker 0 holds four of kind 0 and locker 3 four of kind 2. Locker 1 is one short, and locker
    // 2 is empty: its four entries are equal too, but must not count as a sorted kind.
    const std::vector<int> table{0, 0, 0, 0, 1, 1, 1, -1, -1, -1, -1, -1, 2, 2, 2, 2};
    const auto rows = LockerRows::sorted(table, perLocker);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].locker, 0);
    EXPECT_EQ(rows[0].kind, 0);
    EXPECT_EQ(rows[1].locker, 3);
    EXPECT_EQ(rows[1].kind, 2);
}

// The harness is declared first because members are initialised in order and the two Instance()
// references are taken after it. SetUp stores the rotation position before any frame runs, then
// leaves the level started with the camera in place.
struct OrganizeLevel : ::testing::Test {
    testing_support::GameHarness harness;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    OrganizeManager& lockers = OrganizeManager::Instance();

    void SetUp() override {
        harness.store().SetInt("currentMiniGame", lockerPosition);
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        harness.seconds(1.0);
        harness.tap(harness.screenCenter());
        harness.seconds(1.2); // the doors open and the camera moves in
        ASSERT_TRUE(lockers.havingSomeFun);
    }

    // Uses the camera as it stands at the call, so a point is good only until the camera moves;
    // SetUp waits for the move-in to end before any test asks.
    engine::Vector2 screenOf(int space) {
        const engine::Camera* camera = engine::Camera::main(harness.scene());
        const auto p = camera->worldToScreenPoint(
            lockers.objectPositions[static_cast<std::size_t>(space)]->transform().position());
        return {p.x, p.y};
    }
    // Finds the object by its own spotNumber, not by the manager's table, so tests can check the
    // two against each other. Gives null for a free space.
    game::OrganizeObject* objectIn(int space) {
        for (const auto& object : lockers.objects()) {
            if (object && object->spotNumber == space) {
                return object.get();
            }
        }
        return nullptr;
    }
    // In spaceAvailable a 1 means taken and a 0 means free, the reverse of what the name suggests.
    // Returns the lowest matching space, or -1 if there is none.
    int firstSpace(bool taken) const {
        for (int s = 0; s < spaces; ++s) {
            if ((lockers.spaceAvailable[static_cast<std::size_t>(s)] == 1) == taken) {
                return s;
            }
        }
        return -1;
    }
    void dragSpace(int from, engine::Vector2 to) {
        harness.drag(screenOf(from), to, 0.3);
        // Gives the game a few frames to act on the drop before a test reads the table.
        harness.frames(3);
    }
};

TEST_F(OrganizeLevel, SortingEveryKindByDragsWinsAndClosesTheDoors) {
    int moves = 0;
    while (const auto move =
               LockerSolver::nextMove(lockers.objectInThisSpace, lockers.typeCompleted, perLocker)) {
        // The loop ends when the solver has no move left. A drag without effect would bring up the
        // same move again and again, so the count stops the test after 29 drags.
        ASSERT_LT(++moves, 30);
        dragSpace(move->from, screenOf(move->to));
    }
    EXPECT_FALSE(lockers.havingSomeFun);
    EXPECT_TRUE(lockers.closeDoors);
    EXPECT_EQ(harness.store().GetInt("completedFirstLocker", 0), 1);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeLockers", 0), 1);
    EXPECT_EQ(lockers.lockerAnim, std::vector<int>(4, 1)); // the empty locker animates too
}

TEST_F(OrganizeLevel, ADropOnNothingOrOnATakenSpacePutsTheObjectBack) {
    const int from = firstSpace(true);
    game::OrganizeObject* object = objectIn(from);
    ASSERT_NE(object, nullptr);
    const engine::Vector3 home = object->transform().position();
    const std::vector<int> before = lockers.objectInThisSpace;
    int other = from + 1;
    // Looks for the next taken space after from, wrapping past 15 to 0; the search ends at from
    // itself at the latest, as that one is taken.
    while (lockers.spaceAvailable[static_cast<std::size_t>(other % spaces)] == 0) {
        ++other;
    }
    // A point away from the lockers, a taken space and the object's own space. Each drop must
    // restore the start, so the same home and table serve all three rounds.
    for (const engine::Vector2 target :
         {engine::Vector2{60.0F, 60.0F}, screenOf(other % spaces), screenOf(from)}) {
        dragSpace(from, target);
        EXPECT_EQ(lockers.objectInThisSpace, before);
        EXPECT_EQ(object->spotNumber, from);
        EXPECT_FALSE(object->changePos);
        EXPECT_LT((object->transform().position() - home).magnitude(), 1e-4F);
    }
}

TEST_F(OrganizeLevel, ADropOnAFreeSpaceMovesTheObjectThere) {
    const int from = firstSpace(true);
    const int to = firstSpace(false);
    game::OrganizeObject* object = objectIn(from);
    const int kind = object->type;
    dragSpace(from, screenOf(to));
    // The move has to show in three places that must agree: the object's spot, the kind table and
    // the flag of the space it left.
    EXPECT_EQ(object->spotNumber, to);
    EXPECT_EQ(lockers.objectInThisSpace[static_cast<std::size_t>(to)], kind);
    EXPECT_EQ(lockers.spaceAvailable[static_cast<std::size_t>(from)], 0);
}

TEST_F(OrganizeLevel, ASortedLockerLocksItsObjects) {
    // Sort kind by kind until one locker is done, then try to move one of its objects out.
    while (LockerRows::sorted(lockers.objectInThisSpace, perLocker).empty()) {
        const auto move = LockerSolver::nextMove(lockers.objectInThisSpace, lockers.typeCompleted, perLocker);
        ASSERT_TRUE(move);
        dragSpace(move->from, screenOf(move->to));
    }
    const auto row = LockerRows::sorted(lockers.objectInThisSpace, perLocker).front();
    EXPECT_EQ(lockers.typeCompleted[static_cast<std::size_t>(row.kind)], 1);
    // First space of the sorted locker: locker 2 would start at space 8. The drag goes to a free
    // space, which an unlocked object would accept, so an unchanged table shows the lock.
    const int inside = row.locker * perLocker;
    const std::vector<int> before = lockers.objectInThisSpace;
    dragSpace(inside, screenOf(firstSpace(false)));
    EXPECT_EQ(lockers.objectInThisSpace, before);
    EXPECT_TRUE(objectIn(inside)->explosion->activeSelf());
}

TEST_F(OrganizeLevel, TheSceneryWrapsAfterTheLast) {
    // Starting on the last scenery makes the next one wrap to 0. The fallback of -1 below tells a
    // stored 0 from a missing entry.
    lockers.levelPlaygroundType = static_cast<int>(lockers.playgroundType.size()) - 1;
    lockers.miniGameCompleted();
    EXPECT_EQ(lockers.levelPlaygroundType, 0);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeLockers", -1), 0);
}

} // namespace
