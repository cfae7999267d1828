#pragma once

#include "engine/core/Ref.h"
#include "game/flow/MiniGame.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class PaperTossLauncher;

// Inactive mini-game: drag to aim a paper ball and let go to throw it into the bin. Each level gives
// a number of balls and the hits needed to win.
class PaperTossManager : public MiniGame {
public:
    PaperTossManager();
    static PaperTossManager& Instance();

    void awake() override;

    void prepareMiniGame() override;
    void startMiniGame() override;
    void secondChance() override;
    void stopMiniGame() override;

    void resetStatus(bool secondChance);
    void changeLevel();
    void updatePaperText();
    void throwPaper();
    void newPaper();
    void paperDunked();
    void throwPaperFinished();
    void levelCompleted();
    void levelFailed();
    // Offered to the bin's animations.
    void newBucketPos();
    void activatePapersAgain();

    // Balls and hits needed at a level; past the table, 5 balls and 2 hits.
    static int papersAt(int levelPaperToss);
    static int hitsAt(int levelPaperToss);
    static constexpr int lastLevel = 14;

    int levelPaperToss = 0;
    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    int levelPlaygroundType = 0;
    int currentBucket = 0;
    int currentBucketPos = 0;
    engine::Ref<engine::GameObject> bucketObj;
    std::vector<engine::Ref<engine::GameObject>> bucketsParent;
    engine::Ref<engine::GameObject> papersBar2;
    engine::Ref<engine::GameObject> papersBar3;
    engine::Ref<engine::GameObject> papersBar4;
    engine::Ref<engine::GameObject> papersBar5;
    std::vector<engine::Ref<engine::GameObject>> papersDunkedObj2;
    std::vector<engine::Ref<engine::GameObject>> papersDunkedObj3;
    std::vector<engine::Ref<engine::GameObject>> papersDunkedObj4;
    std::vector<engine::Ref<engine::GameObject>> papersDunkedObj5;
    std::vector<engine::Ref<engine::Text>> currentPaperText;
    int papersThrown = 0;
    int papersDunked = 0;
    int papersFinishedTrajectory = 0;
    int totalPapers = 6;
    int howManyPapersToWin = 2;
    int currentPaper = 0;
    bool playing = false;
    bool paperReadyToThrow = false;
    int savedNumberOfPapersDunked = 0;
    int savedCurrentPaper = 0;
    int bucketWithKey = 0;
    engine::Ref<PaperTossLauncher> paperTossLauncher;

private:
    void destroyBalls(bool thrownOnly);
    void showScenery();
    void placeBucket(int place);
    void placeKey();
    void setPapersInKinematic(bool kinematic);
    int scenerySet() const;
};

} // namespace game
