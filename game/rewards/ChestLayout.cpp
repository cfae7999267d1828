/*
 * Deals the prizes to a room's chests. The lists in Arrays are references, so draw writes straight
 * into the room's own data, indexed by chest position: it clears them through reset, marks one
 * chest for the object, then asks freeChest for a place for each coin amount. prizeUsed ties these
 * steps together, as a chest marked there is no longer offered.
 */
#include "game/rewards/ChestLayout.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "game/rewards/Chest.h"

#include <algorithm>
#include <string>

namespace game {

void ChestLayout::reset(const Arrays& room) {
    const std::size_t count = room.chests.size();
    room.prizes.assign(count, 0);
    room.whichPrize.assign(count, 0);
    room.prizeUsed.assign(count, 0);
    room.openChest.assign(count, 0);
    for (const auto& chest : room.chests) {
        if (chest) {
            chest->startAgain();
        }
    }
}

int ChestLayout::freeChest(engine::Random& random, const Arrays& room) {
    std::vector<int> free;
    for (std::size_t i = 0; i < room.prizeUsed.size(); ++i) {
        if (room.prizeUsed[i] == 0) {
            free.push_back(static_cast<int>(i));
        }
    }
    // The list must not be empty here; draw ensures it by placing at most one amount fewer than
    // there are chests.
    return free[static_cast<std::size_t>(random.range(0, static_cast<int>(free.size())))];
}

void ChestLayout::draw(engine::Random& random, const Arrays& room, const std::vector<int>& prizesAmount,
                       const Amount& amountOf, const char* roomName) {
    reset(room);
    const int chestCount = static_cast<int>(room.chests.size());
    // Leaves before chestCount - 1 could become -1 and wrap to a huge size.
    if (chestCount == 0) {
        return;
    }
    const int objectChest = random.range(0, chestCount);
    const auto object = static_cast<std::size_t>(objectChest);
    room.whichPrize[object] = 1;
    room.prizeUsed[object] = 1;
    if (room.chests[object]) {
        room.chests[object]->updateShopObjReward();
    }
    // One chest is the object's, so 9 chests take 8 amounts, and of 10 given the last two are
    // dropped.
    const std::size_t fits = std::min(prizesAmount.size(), static_cast<std::size_t>(chestCount - 1));
    if (fits < prizesAmount.size()) {
        engine::Log::line(std::string(roomName) + ": " + std::to_string(prizesAmount.size()) +
                          " coin amounts for " + std::to_string(chestCount - 1) +
                          " coin chests; the rest are left out");
    }
    for (std::size_t i = 0; i < fits; ++i) {
        const auto chest = static_cast<std::size_t>(freeChest(random, room));
        // The same converted amount is stored for the payout and written on the chest, so the two
        // agree.
        const int amount = amountOf(prizesAmount[i]);
        room.prizes[chest] = amount;
        room.prizeUsed[chest] = 1;
        if (room.chests[chest]) {
            room.chests[chest]->updateCoinsReward(amount);
        }
    }
}

} // namespace game
