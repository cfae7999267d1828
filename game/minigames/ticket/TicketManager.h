#pragma once

#include "engine/core/Ref.h"
#include "game/flow/MiniGame.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Text;
} // namespace engine

namespace game {

class RandomPerson;

// Mini-game 8: passengers queue at a gate holding up a boarding pass; the player types its number on
// a keypad and presses enter. A right number lets the passenger through, a wrong one loses the level.
class TicketManager : public MiniGame {
public:
    static constexpr int digits = 4;
    static constexpr int seatLetters = 6;

    static TicketManager& Instance();

    void awake() override;
    void fixedUpdate() override;

    void prepareMiniGame() override;
    void startMiniGame() override;
    void secondChance() override;

    void pressedNumber(int whichNumber);
    void pressedEnter();

    void personArrived();
    void newTicket();
    void showTicket();
    void resetTicket();
    void updateTicketText();
    void nextPerson();
    void randomCharacter();
    void personWalkAnimation();
    void personIdleAnimation();
    void personWinAnimation();
    void personFailAnimation();
    void miniGameCompleted();
    void completed();
    void levelFailed();

    // "A07", "F42": the seat letter and a two-digit number.
    static std::string seatName(int letter, int number);
    // Passengers shown at a ticket level: 3, 4, then 5 from level 2 on.
    static int personsForLevel(int ticketLevel);

    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    int levelPlaygroundType = 0;
    int level = 0;
    bool playing = false;
    int personsChecked = 0;
    int personsCheckedSaved = 0;
    int totalPersons = 3;
    int personsToReviewTicket = 1;
    std::array<int, digits> ticketNumber{-1, -1, -1, -1};
    std::array<int, digits> writtingTicketNumber{-1, -1, -1, -1};
    std::vector<engine::Ref<engine::Text>> ticketText;
    std::vector<engine::Ref<engine::Text>> writtingTicketText;
    std::vector<engine::Ref<engine::Text>> seatText;
    std::vector<engine::Ref<engine::Animator>> customerAnimator;
    std::vector<engine::Ref<engine::Animator>> ticketAnimator;
    std::vector<engine::Ref<engine::GameObject>> boardingPass;
    int currentNumber = 0;
    bool canWrite = false;
    int layer = 0; // layer mask of the keypad keys
    engine::Ref<engine::GameObject> person;
    engine::Ref<engine::GameObject> personInitialPos;
    std::vector<engine::Ref<engine::GameObject>> personCharacters;
    std::vector<engine::Ref<engine::GameObject>> personTicketPositions;
    std::vector<engine::Ref<engine::GameObject>> persons;
    std::vector<int> personsNumber;
    float personMovingTimer = 0.0F;
    float personMovingTime = 2.0F;
    bool personMoving = false;

private:
    void showBackground();
    void hideTicket();
    void setTotals();
    void walkQueue(float dt);
    void placeAt(engine::GameObject& passenger, int place);
    RandomPerson* checkedPerson() const;
    std::vector<RandomPerson*> queue() const;
};

} // namespace game
