/*
 * Plays the ticket game on a full game: it reads the digits of the pass on show, types them by
 * tapping the keys in the scene and presses enter. A right pass makes the queue walk on, or wins
 * the level if it was the last one needed; a wrong or short one loses it. The helpers follow that
 * order: reach and prepare a level, start it with a tap, type a pass, wait for the queue. Results
 * are read from the manager, the loop's phase and the stored counters, and the last test lets the
 * bot play.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/bot/Bot.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/ticket/TicketManager.h"
#include "game/minigames/ticket/TicketNumber.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::MiniGamesManager;
using game::TicketManager;
using Phase = MiniGamesManager::Phase;

constexpr int ticketPosition = 7; // of id 8 in the default rotation "012345768"
// Lies outside the digits 0 to 9, so pressKey can take either a digit or enter in the same
// argument.
constexpr int enterKey = -1;

struct TicketPlay : ::testing::Test {
    testing_support::GameHarness harness;
    MiniGamesManager& loop = MiniGamesManager::Instance();
    TicketManager& ticket = TicketManager::Instance();

    void SetUp() override {
        harness.store().SetInt("currentMiniGame", ticketPosition);
        loop.playOnly(game::Ticket); // every level prepared again is a ticket level
    }

    // Reaches the level at this ticket level and scenery, prepared again so both take effect.
    void waitForLevel(int ticketLevel = 0, int scenery = 0) {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        ASSERT_EQ(loop.currentMiniGame, game::Ticket);
        ticket.level = ticketLevel;
        ticket.levelPlaygroundType = scenery;
        loop.prepareMiniGame();
        harness.seconds(1.0);
    }

    void startLevel(int ticketLevel = 0, int scenery = 0) {
        waitForLevel(ticketLevel, scenery);
        startTap();
    }

    // Typing has to come after this tap: a first tap on a key would be spent on starting the
    // level.
    void startTap() {
        harness.tap(harness.screenCenter());
        ASSERT_TRUE(ticket.playing);
    }

    void pressKey(int digit) {
        const auto* camera = engine::Camera::main(harness.scene());
        ASSERT_NE(camera, nullptr);
        for (const auto* key : harness.scene().findObjectsOfType<game::TicketNumber>()) {
            // The enter key is matched by its flag alone and is left out when a digit is wanted,
            // whatever its number field holds.
            if (digit == enterKey ? key->enter : !key->enter && key->number == digit) {
                const engine::Vector3 at = camera->worldToScreenPoint(key->transform().position());
                harness.tap({at.x, at.y});
                // Stops at the first match, so one call makes one tap; running out of keys fails
                // the test.
                return;
            }
        }
        FAIL() << "no key " << digit;
    }

    void type(const std::vector<int>& digits) {
        for (const int digit : digits) {
            pressKey(digit);
        }
    }

    // Returns a copy, so a test can spoil a digit without touching the pass it is compared with.
    std::vector<int> pass() const { return {ticket.ticketNumber.begin(), ticket.ticketNumber.end()}; }

    void enterPass() {
        type(pass());
        pressKey(enterKey);
    }

    void walkQueue() {
        // Checks that the walk has begun first; otherwise the wait below would succeed at once and
        // prove nothing.
        ASSERT_TRUE(ticket.personMoving);
        ASSERT_TRUE(harness.runUntil([&] { return !ticket.personMoving; }, 2.5));
    }

    std::string shown(const std::vector<engine::Ref<engine::Text>>& texts) const {
        return texts.at(0)->text();
    }
};

TEST_F(TicketPlay, TheRightPassesWinLevelZeroAndAdvanceTheStoredCounters) {
    startLevel();
    // Three passengers stand in the queue, but a single right pass is enough to win this level.
    EXPECT_EQ(ticket.totalPersons, 3);
    EXPECT_EQ(ticket.personsToReviewTicket, 1);
    EXPECT_TRUE(ticket.boardingPass.at(0)->activeSelf());
    const std::string number = shown(ticket.ticketText);
    EXPECT_EQ(number.size(), 4U);
    type(pass());
    EXPECT_EQ(shown(ticket.writtingTicketText), number);
    pressKey(enterKey);
    EXPECT_EQ(loop.phase(), Phase::Won);
    EXPECT_FALSE(ticket.playing);
    EXPECT_FALSE(ticket.boardingPass.at(0)->activeSelf());
    EXPECT_EQ(harness.store().GetInt("levelTicket", 0), 1);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeTicket", 0), 1);
    EXPECT_EQ(loop.currentLevel, 1);
}

// shownPersons is the length of the queue, and passes is how many right ones win the level; the
// second is always smaller in the table.
struct LevelCase {
    int level;
    int shownPersons;
    int passes;
};

struct TicketLevels : TicketPlay, ::testing::WithParamInterface<LevelCase> {};

TEST_P(TicketLevels, EachLevelShowsItsPassengersAndWinsAfterItsPasses) {
    const LevelCase c = GetParam();
    startLevel(c.level);
    EXPECT_EQ(ticket.totalPersons, c.shownPersons);
    for (std::size_t i = 0; i < ticket.persons.size(); ++i) {
        EXPECT_EQ(ticket.persons[i]->activeSelf(), static_cast<int>(i) < c.shownPersons);
    }
    // Enters all passes but the last, so the level must still be running after each. With 3
    // passes, persons[1] and then persons[2] arrive at position 1, while persons[0] stays at
    // position 0.
    for (int p = 1; p < c.passes; ++p) {
        enterPass();
        ASSERT_EQ(loop.phase(), Phase::Playing);
        walkQueue();
        EXPECT_EQ(ticket.persons[0]->transform().position(),
                  ticket.personTicketPositions[0]->transform().position());
        EXPECT_EQ(ticket.persons[static_cast<std::size_t>(p)]->transform().position(),
                  ticket.personTicketPositions[1]->transform().position());
    }
    enterPass();
    EXPECT_EQ(loop.phase(), Phase::Won);
    EXPECT_EQ(ticket.level, c.level + 1);
    EXPECT_EQ(harness.store().GetInt("levelTicket", 0), c.level + 1);
}

// Levels 2 and 7 expect the same numbers, which shows that both counts stop growing at 5
// passengers and 3 passes.
INSTANTIATE_TEST_SUITE_P(Levels, TicketLevels,
                         ::testing::Values(LevelCase{0, 3, 1}, LevelCase{1, 4, 2}, LevelCase{2, 5, 3},
                                           LevelCase{7, 5, 3}));

TEST_F(TicketPlay, AWrongOrShortPassLosesTheLevel) {
    using Attempt = std::vector<int> (*)(std::vector<int>);
    // Lambdas without captures convert to plain function pointers, so both ways of failing fit in
    // one list.
    const Attempt wrongDigit = [](std::vector<int> right) {
        // The remainder keeps the result a single digit that differs from the right one: 4 becomes
        // 5, and 9 becomes 0.
        right[2] = (right[2] + 1) % 10;
        return right;
    };
    const Attempt threeDigits = [](std::vector<int> right) {
        return std::vector<int>(right.begin(), right.begin() + 3);
    };
    waitForLevel();
    for (const Attempt attempt : {wrongDigit, threeDigits}) {
        // The level is prepared anew for each attempt, since the one before ended it. This also
        // resets personsChecked, which is why 1 is expected both times.
        loop.prepareMiniGame();
        harness.seconds(0.1);
        startTap();
        type(attempt(pass()));
        pressKey(enterKey);
        EXPECT_EQ(loop.phase(), Phase::Lost);
        EXPECT_FALSE(ticket.playing);
        EXPECT_FALSE(ticket.canWrite);
        // A refused pass counts as checked too.
        EXPECT_EQ(ticket.personsChecked, 1);
        EXPECT_EQ(harness.store().GetInt("levelTicket", 0), 0);
    }
}

// Before the first tap enter must neither check a pass nor change the phase. After it, four right
// digits and one more are typed: the extra one leaves currentNumber at 4 and the text unchanged,
// so enter still wins.
TEST_F(TicketPlay, AFifthDigitIsIgnoredAndEnterWaitsForTheFirstTap) {
    waitForLevel();
    // Any tap starts the level, so the key is pressed without one.
    ticket.pressedEnter();
    EXPECT_EQ(loop.phase(), Phase::Waiting);
    EXPECT_EQ(ticket.personsChecked, 0);
    startTap();
    std::vector<int> typed = pass();
    typed.push_back((typed[0] + 1) % 10);
    type(typed);
    EXPECT_EQ(ticket.currentNumber, 4);
    EXPECT_EQ(shown(ticket.writtingTicketText), shown(ticket.ticketText));
    pressKey(enterKey);
    EXPECT_EQ(loop.phase(), Phase::Won);
}

TEST_F(TicketPlay, DigitsAndEnterAreIgnoredWhileTheQueueWalks) {
    startLevel(1);
    enterPass();
    ASSERT_TRUE(ticket.personMoving);
    const auto typed = ticket.writtingTicketNumber;
    // With four digits entered, a further one would be dropped anyway. Pretending that there is
    // room for more makes the walking queue the sole reason for ignoring the key.
    ticket.currentNumber = 2; // as if fewer digits had been typed: still nothing is stored
    pressKey(3);
    pressKey(enterKey);
    EXPECT_EQ(ticket.writtingTicketNumber, typed);
    EXPECT_EQ(ticket.personsChecked, 1);
    walkQueue();
    EXPECT_TRUE(ticket.canWrite);
    EXPECT_TRUE(ticket.boardingPass.at(0)->activeSelf());
}

TEST_F(TicketPlay, ASecondChanceKeepsThePassengersLetThroughAndOneMorePassWins) {
    // Level 1 needs two right passes, so the level is still open after the first one and can be
    // lost on the second.
    startLevel(1);
    enterPass();
    walkQueue();
    std::vector<int> wrong = pass();
    wrong[0] = (wrong[0] + 1) % 10;
    type(wrong);
    pressKey(enterKey);
    ASSERT_EQ(loop.phase(), Phase::Lost);
    // One right and one wrong pass. The second chance takes back just the wrong one, so the count
    // falls to 1 and the passenger already at the front stays there.
    EXPECT_EQ(ticket.personsChecked, 2);
    const engine::Vector3 front = ticket.persons[1]->transform().position();

    loop.secondChanceMiniGame();
    harness.seconds(0.2);
    EXPECT_EQ(ticket.personsChecked, 1);
    EXPECT_EQ(ticket.persons[1]->transform().position(), front);
    EXPECT_TRUE(ticket.boardingPass.at(0)->activeSelf());
    EXPECT_EQ(ticket.currentNumber, 0);
    startTap();
    // One pass is enough here; had the second chance started the level over, two would be needed
    // and the phase would still be Playing.
    enterPass();
    EXPECT_EQ(loop.phase(), Phase::Won);
    EXPECT_EQ(harness.store().GetInt("levelTicket", 0), 2);
}

TEST_F(TicketPlay, TheSceneryWrapsAfterTheLastAndOnlyTheCurrentOneIsShown) {
    startLevel(0, 2);
    const auto count = ticket.playgroundType.size();
    // Index 2 has to exist for the checks below to mean anything.
    ASSERT_GE(count, 3U);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(ticket.playgroundType[i]->activeSelf(), i == 2);
    }
    enterPass();
    ASSERT_EQ(loop.phase(), Phase::Won);
    // Winning with scenery 2 moves on to 0 instead of 3, both in the manager and in the store.
    EXPECT_EQ(ticket.levelPlaygroundType, 0);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeTicket", -1), 0);
}

// Sceneries are numbered from 0, and 9 lies past the end, so preparing has to fall back to the
// first instead of showing none.
TEST_F(TicketPlay, AnOutOfRangeSceneryShowsTheFirst) {
    waitForLevel(0, 9);
    EXPECT_TRUE(ticket.playgroundType[0]->activeSelf());
    EXPECT_FALSE(ticket.playgroundType[1]->activeSelf());
}

// The first argument picks the letter, 0 for A and 5 for F, and the second is padded to two
// digits, so 5 gives 05. Passengers start at 3 and grow by one per level up to 5.
TEST(TicketRules, SeatsAndPassengerCounts) {
    EXPECT_EQ(TicketManager::seatName(2, 5), "C05");
    EXPECT_EQ(TicketManager::seatName(5, 42), "F42");
    EXPECT_EQ(TicketManager::seatName(0, 99), "A99");
    EXPECT_EQ(TicketManager::personsForLevel(0), 3);
    EXPECT_EQ(TicketManager::personsForLevel(1), 4);
    EXPECT_EQ(TicketManager::personsForLevel(2), 5);
    EXPECT_EQ(TicketManager::personsForLevel(40), 5);
}

TEST_F(TicketPlay, TheBotWinsNearlyEveryLevel) {
    waitForLevel();
    game::Bot bot(harness.scene());
    int won = 0;
    int played = 0;
    constexpr int levels = 20;
    harness.runUntil(
        [&] {
            bot.step();
            // Relies on a finished level being handed over once; otherwise the same level would be
            // counted again on the next step.
            if (const auto level = bot.takeFinishedLevel()) {
                ++played;
                won += level->outcome == game::Bot::Outcome::Won ? 1 : 0;
            }
            return played == levels;
        },
        levels * 30.0);
    ASSERT_EQ(played, levels);
    // Whole-number form of 95 percent: 1900 is needed, so 19 wins of 20 pass and 18 do not.
    EXPECT_GE(won * 100, levels * 95);
}

} // namespace
