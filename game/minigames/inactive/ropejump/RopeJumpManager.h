#pragma once

#include "engine/core/Ref.h"
#include "game/flow/MiniGame.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

// Inactive mini-game: a long rope swings under a row of kids. The player taps to jump it each time
// it comes round; the other kids jump by chance and drop out when they miss. The last one in wins.
class RopeJumpManager : public MiniGame {
public:
    RopeJumpManager();
    static RopeJumpManager& Instance();

    void awake() override;
    void update() override;

    void prepareMiniGame() override;
    void startMiniGame() override;
    void secondChance() override;
    void stopMiniGame() override;

    void changeLevel();
    void newPositions(bool secondChance);
    void checkFall();
    void ropeOthersJumpTrigger();
    void makeKidsFall();
    void playerJumpFinished();
    void notSafe();
    void levelFailed();
    void levelCompleted();

    static constexpr int lastLevel = 12;
    static constexpr int startingMaxJumps = 9;

    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<engine::GameObject>> otherKids;
    engine::Ref<engine::Animator> rope;
    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    std::vector<int> kidInUse;
    std::vector<int> kidFinished;
    std::vector<int> kidJumped;
    std::vector<int> kidMaxJumps;
    int levelPlaygroundType = 0;
    int levelRopeJump = 0;
    int howManyKids = 3;
    int currentJump = 0;
    engine::Ref<engine::GameObject> playerPos;
    std::vector<engine::Ref<engine::GameObject>> otherKidsPosition;
    std::vector<int> positionTaken;
    int finishedKids = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> rendOtherStudent;
    std::vector<engine::Ref<engine::MeshRenderer>> rendRagdollStudent;
    std::vector<std::shared_ptr<engine::Material>> otherKidsMats;
    bool playing = false;
    bool jumping = false;
    bool isSafe = true;
    bool canBeOnTheGround = true;
    float canJumpProbability = 50.0F;
    int maxJumps = startingMaxJumps;

private:
    void resetRound();
    void applyLevelRow();
    void placeKid(std::size_t kid);
    void showScenery();
    void dropOut(std::size_t kid);

    bool startPress_ = false;
};

} // namespace game
