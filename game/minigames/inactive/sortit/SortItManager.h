#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/flow/MiniGame.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class SortItBall;
class SortItTube;
class SortItTubesLevel;

// The inactive ball-sorting puzzle: tap a tube to lift its top ball, tap another to drop it there.
// As many tubes finished (four balls of one colour) as colours in play wins; there is no failure.
class SortItManager : public MiniGame {
public:
    static constexpr int ballsPerColor = 4;
    static constexpr int lastLevel = 10;
    static constexpr float rayLength = 50.0F;

    struct LevelRow {
        int colors;
        int tubes;
        bool startWithEmptyTubes;
    };
    static LevelRow levelRow(int level);

    static SortItManager& Instance();

    SortItManager();

    void awake() override;
    void update() override;

    void prepareMiniGame() override;
    void startMiniGame() override;

    void changeLevel();
    // On every drop: enough finished tubes win the level.
    void checkWin();
    // Every tube cheers, each after its own short delay.
    void finishingAnimation();
    bool anyTubeCompleted() const;

    int numberOfTubesToFill = 3;
    int totalNumberOfTubes = 5;
    bool startWithEmptyTubes = true;
    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    int levelPlaygroundType = 0;
    std::vector<engine::Ref<SortItTubesLevel>> tubeHolders;
    engine::Template sortItBall;
    std::vector<engine::Ref<SortItTube>> tubes;
    int level = 0;
    std::vector<int> ballColorInUse;
    int howManyDifferentColors = 7;
    std::vector<int> numberOfBallsCreatedType;
    int totalBallsCreated = 0;
    bool ballSelected = false;
    engine::Ref<SortItBall> whichBallSelected;
    engine::Ref<SortItTube> whichTubeSelected;
    bool playing = false;
    bool prepared = false;

private:
    static constexpr float finishingDelay = 0.5F;
    static constexpr float tubeCheerSpread = 0.7F;

    void clearBalls();
    void drawColors();
    void placeBalls();
    void createBall();
    int drawColorSlot();
    SortItTube& drawTube();
    void showBackground();
    void clickTubeUnderPointer();
};

} // namespace game
