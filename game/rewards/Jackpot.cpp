/*
 * Opening the machine draws the prize and the symbols before a spin starts, so a spin plays out a
 * result already held in prize and prizes. spinJackpot goes ahead when spinIsReady is set: it
 * stamps the day in the settings store, starts one routine per reel and schedules giveReward and
 * buttonsTrue by name. A video spin draws again, clears the stamped day and takes the same path.
 * While jackpotOpen is set, update rewrites the countdown labels.
 */
#include "game/rewards/Jackpot.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"
#include "game/flow/CoinManager.h"
#include "game/flow/Menus.h"
#include "game/flow/MenusAnimator.h"
#include "game/rewards/JackpotPrize.h"

#include <string>

namespace game {

namespace {

void showAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool visible) {
    for (const auto& object : objects) {
        if (object) {
            object->setActive(visible);
        }
    }
}

} // namespace

Jackpot::Jackpot() {
    // These names must match the strings spinJackpot passes to invoke, which reaches the methods
    // through them.
    defineOperation("buttonsTrue", &Jackpot::buttonsTrue);
    defineOperation("giveReward", &Jackpot::giveReward);
}

Jackpot& Jackpot::Instance() {
    return sceneInstance<Jackpot>("Jackpot");
}

void Jackpot::awake() {
    checkReward();
}

void Jackpot::checkReward() {
    engine::SettingsStore& store = scene().store();
    const int lastDay = store.GetInt("lastDay", -1);
    const int lastYear = store.GetInt("lastYear", 0);
    const LocalTime today = clock();
    year = today.year;
    dayYear = today.dayOfYear;
    // A higher day number counts in the same or a later year, a lower one only in a later year:
    // day 1 is ready after day 365 of the year before, while setting the clock back from day 100
    // to day 99 is not.
    spinIsReady = dayYear != lastDay &&
                  ((dayYear > lastDay && year >= lastYear) || (dayYear < lastDay && year > lastYear));
    store.SetInt("jackpotAvailable", spinIsReady ? 0 : 1);
    if (jackpotButtonAnimator) {
        jackpotButtonAnimator->setBool("anim", spinIsReady);
    }
    updateButtons();
}

void Jackpot::updateButtons() {
    showAll(spinReadyObjects, spinIsReady);
    showAll(spinWaitObjects, !spinIsReady);
}

void Jackpot::openJackpot() {
    randomPrize();
    checkReward();
    buttonsTrue();
}

void Jackpot::buttonsTrue() {
    showAll(buttons, true);
}

void Jackpot::buttonsFalse() {
    showAll(buttons, false);
}

void Jackpot::randomPrize() {
    const int r = scene().random().range(0, 100);
    for (std::size_t i = 0; i < prizeProbability.size(); ++i) {
        // The entries are rising upper limits, not separate chances: with {50, 80}, a roll of 60
        // passes over 50 and stops at 80, giving prize 1. A roll that no entry exceeds leaves
        // prize as it was.
        if (r < prizeProbability[i]) {
            prize = static_cast<int>(i);
            break;
        }
    }
    drawReels();
    for (JackpotPrize* display : scene().findObjectsOfType<JackpotPrize>(true)) {
        display->changePrize();
    }
}

void Jackpot::drawReels() {
    const std::size_t reels = spinAnimator.empty() ? 3 : spinAnimator.size();
    // Until giveReward sets this flag the roll is overridden, so reopening the machine before the
    // first payout still lines up the large coin prize.
    if (scene().store().GetInt("firstPrizeJackpot", 0) == 0) {
        prize = LargeCoins;
        prizes.assign(reels, LargeCoins);
        return;
    }
    // Prizes 0 to 3 double as symbol numbers, so the reels all get the winning one.
    // MatchWithoutReward lines up too but pays nothing; a prize of 4 or more is a losing spin.
    if (prize < symbolCount) {
        prizes.assign(reels, prize);
        return;
    }
    // A losing spin never lines up the first three reels.
    engine::Random& random = scene().random();
    // With fewer than three reels the first draw stands, and the size test keeps prizes[2] from
    // being read.
    do {
        prizes.resize(reels);
        for (int& symbol : prizes) {
            symbol = random.range(0, symbolCount);
        }
    } while (reels >= 3 && prizes[0] == prizes[1] && prizes[1] == prizes[2]);
}

void Jackpot::spinJackpot() {
    if (!spinIsReady) {
        return;
    }
    if (jackpotAnimator) {
        jackpotAnimator->setTrigger("anim");
    }
    for (std::size_t n = 0; n < spinAnimator.size(); ++n) {
        if (spinAnimator[n]) {
            spinAnimator[n]->setTrigger("reset");
        }
        startRoutine(spinReel(static_cast<int>(n)));
    }
    engine::SettingsStore& store = scene().store();
    // The day is stored before checkReward runs again, so that call finds it used and turns
    // spinIsReady off.
    store.SetInt("lastDay", dayYear);
    store.SetInt("lastYear", year);
    checkReward();
    buttonsFalse();
    invoke("buttonsTrue", buttonsBackSeconds);
    invoke("giveReward", rewardDelaySeconds);
}

engine::Routine Jackpot::spinReel(int reel) {
    const auto n = static_cast<std::size_t>(reel);
    co_await engine::WaitForSeconds{n < spinDelay.size() ? spinDelay[n] : 0.0F};
    if (spinAnimator[n]) {
        spinAnimator[n]->setTrigger("anim" + std::to_string(reel));
    }
}

void Jackpot::spinJackpotVideo() {
    randomPrize();
    // With -1 stored, today's day number counts as later unless the year has gone back, so
    // checkReward opens the gate that spinJackpot tests. The spin then stamps the day again.
    scene().store().SetInt("lastDay", -1);
    checkReward();
    spinJackpot();
}

void Jackpot::giveReward() {
    if (prize == KidRoomObject) {
        Menus::Instance().watchAndGetJackpotAnim();
    } else if (prize == LargeCoins) {
        payCoins(150, 400, true);
    } else if (prize == SmallCoins) {
        payCoins(30, 100, false);
    }
    scene().store().SetInt("firstPrizeJackpot", 1);
}

void Jackpot::payCoins(int lowest, int highest, bool bigFlight) {
    Menus::Instance().trigger("coinReward");
    // One roll feeds both the labels and the balance, so the amount shown is the amount paid.
    coinReward = static_cast<float>(scene().random().range(lowest, highest));
    for (const auto& text : coinRewardText) {
        if (text) {
            text->setText(std::to_string(static_cast<int>(coinReward)));
        }
    }
    MenusAnimator& flights = MenusAnimator::Instance();
    flights.coinAnim();
    if (bigFlight) {
        flights.coinAnim2();
    }
    CoinManager::Instance().addCoins(coinReward);
}

std::string Jackpot::countdownText(const LocalTime& at) {
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return "Next spin: " + twoDigits(23 - at.hour) + "h" + twoDigits(60 - at.minute) + "m";
}

void Jackpot::update() {
    if (!jackpotOpen) {
        return;
    }
    const LocalTime now = clock();
    hoursLeft = 23 - now.hour;
    minutesLeft = 60 - now.minute;
    const std::string text = countdownText(now);
    for (const auto& label : timerText) {
        if (label) {
            label->setText(text);
        }
    }
}

} // namespace game
