#pragma once

#include "engine/core/Ref.h"
#include "engine/input/SwipeDetector.h"
#include "engine/math/Vector2.h"
#include "game/flow/MiniGame.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}

namespace game {

class TrainTaxiJunction;

// Mini-game 5: a taxi train drives a network of rail lines. It waits at every junction until a
// swipe picks the way on, picks up the passengers it passes and wins once it carries enough of
// them; running into an obstacle loses.
class TrainTaxiManager : public MiniGame {
public:
    using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

    TrainTaxiManager();
    static TrainTaxiManager& Instance();

    // Passengers a level asks for, by difficulty step.
    static int passengersFor(int level);

    void awake() override;
    void fixedUpdate() override;

    void prepareMiniGame() override;
    void startMiniGame() override;

    void changeLevel();
    void resetTrains();
    void trainMove();
    void trainStop();
    void updateArrow();
    void moveLeft();
    void moveUp();
    void moveRight();
    void moveDown();
    void OnSwipeUp();
    void OnSwipeDown();
    void OnSwipeLeft();
    void OnSwipeRight();
    void SwipeMouse();
    void checkSwipe();
    void crash();
    void levelFailed();
    void miniGameCompleted();

    std::vector<engine::Ref<engine::GameObject>> playgroundType; // scenery sets, one active
    std::vector<engine::Ref<engine::GameObject>> keys;           // one per set
    std::vector<bool> modernLines;                               // per set: modern line style
    bool isCurrentLineModern = false;
    int levelPlaygroundType = 0;
    int level = 0;
    bool canTurnLeft = false;
    bool canTurnUp = false;
    bool canTurnRight = false;
    bool canTurnDown = false;
    bool playing = false;
    bool prepared = false;
    bool trainAtConnection = false;
    int connectionNumber = -1;
    engine::Ref<TrainTaxiJunction> trainTaxiConnection;
    engine::Ref<engine::GameObject> currentTrain;
    int passengersNeeded = 0;

    // Touch path: the finger's start and latest point; a swipe past the threshold in pixels.
    engine::Vector2 fingerDown;
    engine::Vector2 fingerUp;
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 20.0F;
    // Pointer path: press, release and the unit travel between them.
    engine::Vector2 firstPressPos;
    engine::Vector2 secondPressPos;
    engine::Vector2 currentSwipe;

    MaterialList arrowMaterial;
    MaterialList modernLineDarkMaterial;
    MaterialList trainMainColorMaterial;
    MaterialList trainSecondColorMaterial;
    MaterialList wagonMainColorMaterial;
    MaterialList wagonSecondColorMaterial;
    std::shared_ptr<engine::Material> currentArrowMaterial;
    std::shared_ptr<engine::Material> currentModernMaterial;
    std::shared_ptr<engine::Material> currentTrainMainColorMaterial;
    std::shared_ptr<engine::Material> currentSecondMainColorMaterial;
    std::shared_ptr<engine::Material> currentWagonMainColorMaterial;
    std::shared_ptr<engine::Material> currentWagonSecondMainColorMaterial;

private:
    void showKeys();
    void activateScenery();
    void chooseMaterials();
    void resetTrainsAndPeople();
    void clearTurns();
    void turn(bool offered, int direction, const char* log);
    void onSwipe(engine::SwipeDirection direction);
    int wrapped(int next, int levelNumber) const;

    engine::SwipeDetector pointerSwipes_;
    engine::SwipeDetector touchSwipes_;
    bool touchSeen_ = false; // a finger of the touch list took part in the current press
};

} // namespace game
