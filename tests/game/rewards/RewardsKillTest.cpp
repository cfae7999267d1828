/*
 * Checks that a reward is on disk as soon as it is paid, by killing the process straight
 * afterwards. For each entry of the payout table the test forks: the child plays a game in a
 * temporary folder, takes the reward, reports the stored keys and values through a pipe and kills
 * itself. The parent compares the report with the store it finds in the folder, then runs a second
 * game there and compares again, so a lost payout and a repeated one both show.
 */
#include "engine/store/SettingsStore.h"
#include "tests/game/rewards/RewardsTestSupport.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace rewards_test {
namespace {

// What a payout left in the store: the keys it wrote and their values.
using Stored = std::vector<std::pair<std::string, float>>;

// A false setUp or an empty result from pay leaves the report empty, which the parent takes as a
// payout never reached.
struct Payout {
    const char* name;
    std::function<bool(RewardsGame&)> setUp; // on the waiting screen, before the level is won
    std::function<Stored(RewardsGame&)> pay; // after the win: pays and names what it stored
};

// Asks the live manager for its current room, so it has to be called in the process that was paid.
std::string kidStuff(int slotObject) {
    return game::KidRoomManager::kidStuffKey(game::KidRoomManager::Instance().whichRoom(), slotObject);
}

const std::vector<Payout>& payouts() {
    static const std::vector<Payout> all{
        {"a chest of the key room",
         [](RewardsGame& g) {
             // Three keys in the store open the room on this win without a key being caught in the
             // level.
             g.harness.store().SetInt("keys", 3);
             return true;
         },
         [](RewardsGame& g) -> Stored {
             game::KeyManager& keys = game::KeyManager::Instance();
             int coinChest = 0;
             // Skips the object chest, so that the payout is in coins: kinds 1, 0 give chest 1.
             // The loop needs at least one coin chest to end.
             while (keys.whichPrize[static_cast<std::size_t>(coinChest)] == 1) {
                 ++coinChest;
             }
             g.tapChest("Chest" + std::to_string(coinChest));
             // The coins are what the running game holds after the tap; the keys are zero because
             // opening the room has already taken them.
             return {{"coins0", g.coins()}, {"keys", 0.0F}};
         }},
        {"the small chest room's free pick",
         [](RewardsGame& g) {
             g.harness.store().SetInt("smallChestRoom", 1);
             return true;
         },
         [](RewardsGame& g) -> Stored {
             g.tapChest("SmallChest0");
             return {{"coins0", g.coins()}, {"smallChestMenuFill", 0.0F}};
         }},
        {"the backpack's video",
         [](RewardsGame& g) {
             g.harness.store().SetInt("watchAndGetValue", 1);
             return true;
         },
         [](RewardsGame& g) -> Stored {
             // Any step that fails ends the chain, and nothing is reported.
             if (!g.videoReady() || !g.tapButton("BackpackVideoButton") || !g.watchVideo()) {
                 return {};
             }
             return {{kidStuff(game::KidRoomManager::Instance().randomPrizeNumber), 1.0F},
                     {"currentFillBox", 0.0F}};
         }},
        {"a bought slot of the one-time offer",
         [](RewardsGame& g) {
             g.harness.store().SetInt("oneTimeOfferValue", 1);
             // Enough coins for the first slot; the report then carries what is left after its
             // price.
             g.harness.store().SetFloat("coins0", 5000.0F);
             return true;
         },
         [](RewardsGame& g) -> Stored {
             g.tapButton("OfferBuy0");
             return {{"coins0", g.coins()},
                     {kidStuff(game::KidRoomManager::Instance().randomPrizeOneTimeOffer[0]), 1.0F}};
         }},
        {"the jackpot's first spin", [](RewardsGame&) { return true; },
         [](RewardsGame& g) -> Stored {
             game::Menus::Instance().openJackpot();
             g.tapButton("SpinButton");
             // Waits just past the delay after which the spin pays, so the kill follows the payout
             // closely.
             g.harness.seconds(game::Jackpot::rewardDelaySeconds + 0.1);
             return {{"coins0", g.coins()}, {"firstPrizeJackpot", 1.0F}};
         }},
    };
    return all;
}

// Runs in the forked child: wins a level, pays, reports what was stored and dies at once.
[[noreturn]] void payAndDie(const Payout& payout, const std::filesystem::path& folder, int report) {
    RewardsGame game(folder);
    Stored stored;
    if (game.reachWaiting() && payout.setUp(game) && game.winLevel()) {
        stored = payout.pay(game);
    }
    std::ostringstream text;
    // Nine significant digits bring a float back unchanged. The default six would turn 1234567
    // into 1.23457e+06 and fail the comparison.
    text.precision(9);
    for (const auto& [key, value] : stored) {
        text << key << ' ' << value << '\n';
    }
    const std::string lines = text.str();
    (void)!write(report, lines.data(), lines.size());
    close(report);
    // SIGKILL cannot be caught, so no destructor, exit handler or buffered write runs; only what
    // the payout itself saved can survive.
    raise(SIGKILL);
    _exit(1); // not reached
}

Stored readReport(int report) {
    std::string text;
    char buffer[256];
    // A read may return part of the text, so pieces are appended until end of file or an error.
    for (ssize_t n; (n = read(report, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    Stored stored;
    std::istringstream lines(text);
    std::string key;
    float value = 0.0F;
    // Fields are split at white space, so a reported key must not contain any.
    while (lines >> key >> value) {
        stored.emplace_back(key, value);
    }
    return stored;
}

// Coins are stored as floats, the other keys as integers. The default of -1 keeps a missing key
// from passing for a stored zero.
float storedValue(engine::SettingsStore& store, const std::string& key) {
    return key.rfind("coins", 0) == 0 ? store.GetFloat(key, -1.0F)
                                      : static_cast<float>(store.GetInt(key, -1));
}

TEST(RewardsKill, AKillStraightAfterEachPayoutLosesNothingAndTheNextRunPaysNothingAgain) {
    for (const Payout& payout : payouts()) {
        SCOPED_TRACE(payout.name);
        engine::test::TempFolder folder;
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        // The parent has no game running here: the one below ends with each turn of the loop, so
        // the child starts without an inherited one.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            payAndDie(payout, folder.path(), pipeEnds[1]);
        }
        // End of file comes only when every write end is closed; with this one open, readReport
        // would wait for ever.
        close(pipeEnds[1]);
        // Read before waiting, so the child cannot block on a full pipe while the parent waits for
        // its death.
        const Stored stored = readReport(pipeEnds[0]);
        close(pipeEnds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ASSERT_FALSE(stored.empty()) << "the child never reached its payout";
        {
            // Opened in a scope of its own, so this store is closed before the second game opens
            // the folder.
            auto store = engine::SettingsStore::open(folder.path());
            for (const auto& [key, value] : stored) {
                EXPECT_FLOAT_EQ(storedValue(*store, key), value) << key << " lost in the kill";
            }
        }
        RewardsGame again(folder.path());
        ASSERT_TRUE(again.reachWaiting());
        // Time for the new run to repeat a payout; higher coins or a refilled counter would then
        // differ from the report.
        again.harness.seconds(4.0);
        for (const auto& [key, value] : stored) {
            EXPECT_FLOAT_EQ(storedValue(again.harness.store(), key), value) << key << " paid again";
        }
    }
}

} // namespace
} // namespace rewards_test
