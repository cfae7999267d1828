#pragma once

#include "engine/core/Ref.h"
#include "engine/input/SwipeDetector.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"
#include "game/flow/MiniGame.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Material;
} // namespace engine

namespace game {

// Mini-game 6: a train rushing down three lanes. Swipes move it a lane over, its wagons follow one
// after another; an obstacle stops it dead and loses, the finish line wins, and a second chance
// restarts it from the last checkpoint.
class TrainRushManager : public MiniGame {
public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    static constexpr float laneWidth = 10.0F;

    TrainRushManager();
    static TrainRushManager& Instance();

    void awake() override;
    void update() override;
    void fixedUpdate() override;

    void prepareMiniGame() override;
    void startMiniGame() override;
    void secondChance() override;

    void changeLevel();
    void resetLevel();
    // Both return whether the lane change was made.
    bool moveLeft(bool delayAvailable);
    bool moveRight(bool delayAvailable);
    void SwipeMouse();
    void OnSwipeUp();
    void OnSwipeDown();
    void OnSwipeLeft();
    void OnSwipeRight();
    void checkPoint();
    void crash();
    void levelFailed();
    void miniGameCompleted();
    void finishLine();

    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    int levelPlaygroundType = 0;
    int level = 0;
    engine::Ref<engine::GameObject> train;
    std::vector<engine::Ref<engine::GameObject>> trainWagons;
    std::vector<engine::Ref<engine::Animator>> trainWagonsAnimator;
    int currentLane = 0;
    Materials mainTrainMaterial;
    Materials frontTrainMaterial;
    Materials topTrainMaterial;
    Materials wallTrainMaterial;
    Materials sandMaterial;
    Materials grassMaterial;
    Materials treesMaterial;
    int currentTrainMaterial = 0;
    int currentEnvironmentMaterial = 0;
    bool playing = false;
    bool prepared = false;
    bool canSwipe = false;
    engine::Vector2 firstPressPos;
    engine::Vector2 secondPressPos;
    engine::Vector2 currentSwipe;
    float speed = 0.0F;
    float currentSpeed = 0.0F;
    float newSpeed = 0.0F;
    float refSpeed = 0.0F;
    float smoothTime = 0.25F;
    std::vector<bool> movingLeft;
    std::vector<bool> movingRight;
    std::vector<float> timerMove;
    std::vector<float> currentX;
    std::vector<float> initialX;
    std::vector<float> finalX;
    std::vector<float> delay;
    float timeToMove = 0.3F;
    bool crashed = false;
    bool swipeDelayCheck = false;
    bool swipeLeftDelay = false;
    bool swipeRightDelay = false;
    float swipeDelayTimer = 0.0F;
    float swipeDelayTime = 0.15F;
    engine::Vector3 checkPointPos;

private:
    // The Part's rule: any length, within 30 degrees of an axis, one swipe per press, on release.
    engine::SwipeDetector swipes_{{0.0F, 1.0F, 0.5F, engine::SwipeDetector::Judging::OnRelease,
                                   engine::SwipeDetector::Repeat::OncePerPress}};

    bool changeLane(int step, bool delayAvailable);
    engine::Routine partLaneChange(std::size_t part, int step);
    void retryBufferedSwipe(float dt);
    void slideParts(float dt);
    void placeParts();
    void readyTrain();
    void fitPartArrays();
    bool partChangingLane(std::size_t part) const;
    int wrapCounter(int value, int count, int levelBefore) const;
};

} // namespace game
