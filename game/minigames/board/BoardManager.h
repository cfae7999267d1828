#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "game/flow/MiniGame.h"
#include "game/minigames/board/BoardLayers.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class TrayFlashMat;

// Mini-game 1: a dirty board scrubbed with a sponge. Foam phase: the sponge paints the board and
// piles up foam until 79.5 % of it is clean. Rinse phase: foam covers the board and the rinsing tool
// wipes the bubbles away; at most 4 % of them left wins. There is no loss.
class BoardManager : public MiniGame {
public:
    static constexpr float foamThreshold = 79.5F;      // percent painted that ends the foam phase
    static constexpr float remainingToWin = 0.04F;     // share of the counted bubbles
    static constexpr float levelCompletedDelay = 0.7F; // seconds from the threshold to the rinse
    static constexpr int bubblesPerBurst = 10;
    static constexpr float burstSpread = 0.2F;
    static constexpr float emptyBarWidth = 15.0F;

    BoardManager();
    static BoardManager& Instance();

    void awake() override;
    void update() override;

    void prepareMiniGame() override;
    void startMiniGame() override;

    void updatePercentage(float percentage);
    void bubbleRemoved();
    void levelCompleted();
    void startCleaning();
    void fulfillAllFoam();
    void instantiateCleaningFoam(float x, float y, float z);
    void checkScale();
    void miniGameCompleted();

    int levelBoard = 0;
    float currentPercentage = 0.0F;
    std::vector<engine::Ref<engine::GameObject>> tools;
    engine::Ref<engine::GameObject> board;
    std::vector<engine::Template> boardTemplates;
    std::vector<engine::Ref<engine::GameObject>> boardParent;
    engine::Vector3 boardLocalPosition;
    std::vector<engine::Ref<engine::GameObject>> hitPointsFulfillFoam;
    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    int levelPlaygroundType = 0;
    engine::Template cleaningFoam;
    engine::Ref<engine::GameObject> foamParent; // where the bubbles go, so they hide with the set
    int cleanLayerMask = BoardLayers::boardMask;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> dirtObject;
    engine::Ref<engine::GameObject> cleanerRot;
    engine::Ref<engine::GameObject> bubbleObject;
    engine::Ref<engine::GameObject> cleanObject;
    bool makingFoam = false;
    bool cleaning = false;
    bool havingSomeFun = false;
    engine::Ref<engine::RectTransform> scale;
    float scaleSize = 300.0F;
    float scaleY = 0.0F;
    float lerpScale = 0.0F;
    float newFoamInterval = 0.05F;
    float newFoamTimer = 1.0F;
    int totalBubbles = 0;
    int currentBubbles = 0;
    bool playing = false;
    engine::Ref<TrayFlashMat> trayFlash;

private:
    void flashTray();
    void placeNewBoard();
    void showOnly(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t index);
    void setPhaseObjects(bool foamPhase);
    void endGameForEveryBubble();
    void makeFoamUnderFinger();
    void spinCleaner(float dt);
};

} // namespace game
