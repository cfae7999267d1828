#pragma once

#include "engine/core/Ref.h"
#include "game/flow/MiniGame.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace game {
class TrayFlashMat;
}

namespace game::plank {

class Plank;

// Mini-game 3: a small train crosses a river gap by gap; at each gap the player holds to grow a
// plank and lets go to tip it over. A plank outside the gap's range drops the train into the river.
class PlankManager : public MiniGame {
public:
    PlankManager();
    static PlankManager& Instance();

    void awake() override;
    void fixedUpdate() override;

    void prepareMiniGame() override;
    void startMiniGame() override;
    void secondChance() override;

    void changeLevel();
    void resumeTrain();
    void reachedPlank();
    void madePlank();
    void plankMaxStop() { madePlank(); }
    void reachedEnd();
    void miniGameCompleted();
    void levelFailed();
    void resetTrains();
    void resetTrainToSaved();

    // The plank of the active set that is built next, if any.
    class Plank* plankInMaking() const;

    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    engine::Ref<TrayFlashMat> trayFlash; // the landing pads flash at every judged plank
    std::vector<engine::Ref<engine::GameObject>> keys;
    int levelPlaygroundType = 0;
    int level = 0;
    bool prepared = false;
    bool playing = false;
    bool makingPlank = false;
    bool pressing = false;
    bool startedPlank = false;
    int currentPlank = 0;
    std::vector<std::shared_ptr<engine::Material>> bridgeMaterials;
    std::vector<std::shared_ptr<engine::Material>> riverMat;
    float riverTimer = 0.0F;
    float riverTime = 7.5F;
    bool failed = false;
    float timerHaptic = 0.0F;
    float timeBetweenHaptics = 0.1F;
    std::vector<engine::Ref<engine::GameObject>> tutorialText;
    bool showTutorial = false;
    bool canCreatePlank = false;
    int savedPlank = 0;

private:
    void readFinger(float dt);
    void pulseWhileHolding(float dt);
    void scrollRiver(float dt);
    void showHint(bool show);
    // After a win: the next index, or back to 1 (or 0 for a young player) past the last set.
    int nextInCycle(int index, int levelNumber) const;

    // The level's starting tap is still down: it starts the level and lays no plank.
    bool startTapDown_ = false;
};

} // namespace game::plank
