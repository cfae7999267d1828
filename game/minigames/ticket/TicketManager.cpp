/*
 * Runs the ticket game: the player copies the number on a boarding pass, and each correct entry
 * moves the queue on by one place. prepareMiniGame sets up a level and startMiniGame lets Enter
 * count. personArrived opens typing with a new pass, and pressedEnter closes it and leads to the
 * next passenger, a win or a failure. After a correct entry fixedUpdate walks the queue, and its
 * arrival calls personArrived again. Two flags steer this: canWrite is set while a pass can be
 * typed, and playing while the level is running.
 */
#include "game/minigames/ticket/TicketManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/ticket/RandomPerson.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"

#include <algorithm>

namespace game {

namespace {
// Both keys hold saved progress; under a new name awake would read the default 0 and start over.
constexpr const char* backgroundKey = "backgroundTypeTicket";
constexpr const char* levelKey = "levelTicket";
constexpr int seatNumberMax = 99;
} // namespace

TicketManager& TicketManager::Instance() {
    return sceneInstance<TicketManager>("TicketManager");
}

void TicketManager::awake() {
    levelPlaygroundType = scene().store().GetInt(backgroundKey, 0);
    level = scene().store().GetInt(levelKey, 0);
}

// Levels 0, 1 and 2 have 3, 4 and 5 passengers, and later levels stay at 5, the number that
// TicketBuilder creates.
int TicketManager::personsForLevel(int ticketLevel) {
    return 3 + std::clamp(ticketLevel, 0, 2);
}

// Pads the number to two digits: letter 2 with number 7 gives C07, and with 12 gives C12.
std::string TicketManager::seatName(int letter, int number) {
    std::string seat(1, static_cast<char>('A' + letter));
    if (number < 10) {
        seat += '0';
    }
    return seat + std::to_string(number);
}

void TicketManager::showBackground() {
    for (const auto& background : playgroundType) {
        if (background) {
            background->setActive(false);
        }
    }
    if (playgroundType.empty()) {
        return;
    }
    // A saved index can lie outside the list, for example when there are fewer sceneries than
    // before; the first one is shown then.
    const bool inRange =
        levelPlaygroundType >= 0 && levelPlaygroundType < static_cast<int>(playgroundType.size());
    const auto& shown = playgroundType[inRange ? static_cast<std::size_t>(levelPlaygroundType) : 0U];
    if (shown) {
        shown->setActive(true);
    }
}

void TicketManager::hideTicket() {
    for (const auto& pass : boardingPass) {
        if (pass) {
            pass->setActive(false);
        }
    }
}

void TicketManager::setTotals() {
    totalPersons = personsForLevel(level);
    // Two passengers always remain unchecked, so level 0 asks for 1 correct pass and level 2 and
    // above for 3.
    personsToReviewTicket = totalPersons - 2;
}

void TicketManager::prepareMiniGame() {
    showBackground();
    canWrite = false;
    playing = false;
    // A level left mid-walk (a skipped level) must not bring a passenger in later.
    personMoving = false;
    personMovingTimer = 0.0F;
    if (person && personInitialPos) {
        person->transform().setPosition(personInitialPos->transform().position());
    }
    randomCharacter();
    hideTicket();
    resetTicket();
    personsChecked = 0;
    personsCheckedSaved = 0;
    setTotals();
    // personsNumber holds each passenger's current place. Passenger 0 starts at place 1, the
    // front, because place 0 is the exit.
    personsNumber.assign(persons.size(), 0);
    for (std::size_t i = 0; i < persons.size(); ++i) {
        personsNumber[i] = static_cast<int>(i) + 1;
        if (persons[i]) {
            persons[i]->setActive(static_cast<int>(i) < totalPersons);
            placeAt(*persons[i], personsNumber[i]);
        }
    }
    for (RandomPerson* passenger : queue()) {
        passenger->changePerson();
    }
    personArrived();
}

void TicketManager::startMiniGame() {
    playing = true;
}

// Retries the pass that failed, with new digits. The queue is not moved, since the failed
// passenger still stands at the front, and the count goes back to the passes already accepted.
// Enter counts again once startMiniGame has set playing.
void TicketManager::secondChance() {
    showBackground();
    canWrite = false;
    hideTicket();
    resetTicket();
    personsChecked = personsCheckedSaved;
    setTotals();
    personArrived();
}

void TicketManager::randomCharacter() {
    if (personCharacters.empty()) {
        return;
    }
    const int shown = scene().random().range(0, static_cast<int>(personCharacters.size()));
    for (std::size_t i = 0; i < personCharacters.size(); ++i) {
        if (personCharacters[i]) {
            personCharacters[i]->setActive(static_cast<int>(i) == shown);
        }
    }
}

void TicketManager::personArrived() {
    canWrite = true;
    newTicket();
    showTicket();
    personIdleAnimation();
}

void TicketManager::resetTicket() {
    currentNumber = 0;
    // -1 marks an empty position, which no typed digit can equal.
    ticketNumber.fill(-1);
    writtingTicketNumber.fill(-1);
    updateTicketText();
}

void TicketManager::newTicket() {
    resetTicket();
    auto& random = scene().random();
    for (int& digit : ticketNumber) {
        digit = random.range(0, 10);
    }
    const int letter = random.range(0, seatLetters);
    // The upper end of range is left out, hence the + 1: seat numbers run from 1 to 99.
    const std::string seat = seatName(letter, random.range(1, seatNumberMax + 1));
    for (const auto& text : seatText) {
        if (text) {
            text->setText(seat);
        }
    }
    updateTicketText();
}

void TicketManager::showTicket() {
    for (const auto& pass : boardingPass) {
        if (pass) {
            pass->setActive(true);
        }
    }
    for (const auto& animator : ticketAnimator) {
        if (animator) {
            animator->setTrigger("anim");
        }
    }
}

void TicketManager::updateTicketText() {
    std::string number;
    std::string typed;
    for (int i = 0; i < digits; ++i) {
        const auto at = static_cast<std::size_t>(i);
        number += std::to_string(ticketNumber[at]);
        if (writtingTicketNumber[at] >= 0) {
            typed += std::to_string(writtingTicketNumber[at]);
        }
    }
    for (const auto& text : ticketText) {
        if (text) {
            text->setText(number);
        }
    }
    for (const auto& text : writtingTicketText) {
        if (text) {
            text->setText(typed);
        }
    }
}

void TicketManager::pressedNumber(int whichNumber) {
    // Presses beyond the last digit, or while the queue walks, are ignored.
    if (currentNumber < digits && canWrite) {
        writtingTicketNumber[static_cast<std::size_t>(currentNumber)] = whichNumber;
        ++currentNumber;
    }
    updateTicketText();
}

void TicketManager::pressedEnter() {
    if (!canWrite || !playing) {
        return;
    }
    // Counted before the comparison, because the win and refusal animations find their passenger
    // through this number.
    ++personsChecked;
    // An entry that is too short still contains -1 and therefore fails like a wrong one.
    if (writtingTicketNumber != ticketNumber) {
        levelFailed();
    } else if (personsChecked < personsToReviewTicket) {
        nextPerson();
        // Grows only after a correct pass, so secondChance can return to this count.
        ++personsCheckedSaved;
    } else {
        miniGameCompleted();
    }
    hideTicket();
    // Typing stays closed until walkQueue arrives and calls personArrived.
    canWrite = false;
}

void TicketManager::nextPerson() {
    // The new place is entered at once; walkQueue then moves each figure from place + 1 to it.
    for (int& place : personsNumber) {
        --place;
    }
    personMovingTimer = 0.0F;
    personMoving = true;
    personWalkAnimation();
}

void TicketManager::placeAt(engine::GameObject& passenger, int place) {
    if (place < 0 || place >= static_cast<int>(personTicketPositions.size()) ||
        !personTicketPositions[static_cast<std::size_t>(place)]) {
        return;
    }
    const engine::Transform& spot = personTicketPositions[static_cast<std::size_t>(place)]->transform();
    passenger.transform().setPosition(spot.position());
    passenger.transform().setRotation(spot.rotation());
}

// Computes each position from the two fixed places and the elapsed fraction, so no error builds up
// over the steps. The fraction is capped at 1, which makes the last step land exactly on the
// target.
void TicketManager::walkQueue(float dt) {
    personMovingTimer += dt;
    const bool arrived = personMovingTimer >= personMovingTime;
    const float fraction = std::min(personMovingTimer / personMovingTime, 1.0F);
    const auto places = static_cast<int>(personTicketPositions.size());
    for (std::size_t i = 0; i < persons.size() && i < personsNumber.size(); ++i) {
        const int place = personsNumber[i];
        // Passengers who left earlier have a negative place and stay at the exit.
        if (!persons[i] || place < 0 || place + 1 >= places) {
            continue;
        }
        const engine::Transform& from =
            personTicketPositions[static_cast<std::size_t>(place + 1)]->transform();
        const engine::Transform& to = personTicketPositions[static_cast<std::size_t>(place)]->transform();
        engine::Transform& walker = persons[i]->transform();
        walker.setPosition(engine::Vector3::lerp(from.position(), to.position(), fraction));
        walker.setRotation(engine::Quaternion::slerp(from.rotation(), to.rotation(), fraction));
    }
    if (arrived) {
        personMovingTimer = 0.0F;
        personMoving = false;
        personArrived();
    }
}

void TicketManager::fixedUpdate() {
    if (personMoving) {
        walkQueue(scene().clock().deltaTime());
    }
}

std::vector<RandomPerson*> TicketManager::queue() const {
    std::vector<RandomPerson*> found;
    for (const auto& passenger : persons) {
        if (RandomPerson* figure = passenger ? passenger->getComponent<RandomPerson>() : nullptr) {
            found.push_back(figure);
        }
    }
    return found;
}

RandomPerson* TicketManager::checkedPerson() const {
    for (RandomPerson* passenger : queue()) {
        // Passenger numbers start at 0 and the count at 1: after the first Enter, personsChecked
        // is 1 and passenger 0 is found.
        if (passenger->number + 1 == personsChecked) {
            return passenger;
        }
    }
    return nullptr;
}

void TicketManager::personWalkAnimation() {
    for (RandomPerson* passenger : queue()) {
        passenger->walk();
    }
}

void TicketManager::personIdleAnimation() {
    for (RandomPerson* passenger : queue()) {
        passenger->stopWalking();
    }
}

void TicketManager::personWinAnimation() {
    if (RandomPerson* passenger = checkedPerson()) {
        passenger->win();
    }
}

void TicketManager::personFailAnimation() {
    if (RandomPerson* passenger = checkedPerson()) {
        passenger->failed();
    }
}

// The playing check keeps a level from being completed twice, since completed clears the flag.
void TicketManager::miniGameCompleted() {
    if (!playing) {
        return;
    }
    personWinAnimation();
    MiniGamesManager::Instance().miniGameCompleted();
    completed();
}

void TicketManager::completed() {
    auto& store = scene().store();
    const auto backgrounds = static_cast<int>(playgroundType.size());
    // Moves to the next scenery and wraps round: with three, 0, 1 and 2 are followed by 0.
    levelPlaygroundType = levelPlaygroundType + 1 >= backgrounds ? 0 : levelPlaygroundType + 1;
    store.SetInt(backgroundKey, levelPlaygroundType);
    playing = false;
    // The saved level grows without a limit; personsForLevel caps its effect.
    ++level;
    store.SetInt(levelKey, level);
}

void TicketManager::levelFailed() {
    HapticFeedback::lightImpact();
    if (playing) {
        MiniGamesManager::Instance().miniGameFailed();
        playing = false;
        // These animators belong to the gate agent, who shakes along with the refused passenger.
        for (const auto& animator : customerAnimator) {
            if (animator) {
                animator->setTrigger("no");
            }
        }
        personFailAnimation();
    }
    QuilloAnalytics::Instance().LogAttributionEvent(GameConfig::Instance().settings.tokens.ticketFailed);
}

} // namespace game
