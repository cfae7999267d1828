#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/flow/MiniGame.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

namespace game {

// Mini-game 2: a crowd of children boards bus after bus while the finger is down. A bus swells and
// reddens as it fills and bursts two children beyond its capacity; the level is won when every
// child has boarded and lost when the last bus leaves with children waiting.
class CommutersManager : public MiniGame {
public:
    static constexpr int maxLevel = 15;
    static constexpr int busSlots = 5;
    static constexpr int fillRange = 25; // children short of the capacity where the bus starts to swell

    CommutersManager();
    static CommutersManager& Instance();

    void awake() override;
    void update() override;
    void fixedUpdate() override;

    void prepareMiniGame() override;
    void startMiniGame() override;
    void secondChance() override;

    void kidEntered();
    void closeBus();
    void newBus();
    void changeLevel();
    void selectBar(int howMany);
    void resetStatus(bool secondChanceBool);
    void createKid();
    void busExploded();
    void levelFailed();
    void levelCompleted();
    void busCloseAnim();

    int levelCommuter = 0;
    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    int levelPlaygroundType = 0;
    engine::Template commuterKid;
    int number = 0;
    engine::Template bus;
    engine::Ref<engine::GameObject> busParent;
    engine::Ref<engine::GameObject> currentBusObj;
    engine::Ref<engine::GameObject> busDoorCol;
    engine::Ref<engine::GameObject> busEntryPoint;
    engine::Ref<engine::GameObject> busInsidePoint;
    engine::Ref<engine::GameObject> busInsideRefPoint;
    engine::Ref<engine::GameObject> minXObj;
    engine::Ref<engine::GameObject> maxXObj;
    engine::Ref<engine::GameObject> minZObj;
    engine::Ref<engine::GameObject> maxZObj;
    engine::Ref<engine::GameObject> blockBeginning;
    std::vector<engine::Ref<engine::GameObject>> randomSpotKid;
    engine::Ref<engine::GameObject> explosionCenterPoint;
    // Progress bars for levels of 2, 3, 4 and 5 buses, and their marks of finished buses (each mark
    // has an animator with the trigger "anim").
    engine::Ref<engine::GameObject> studentsToCatch2;
    engine::Ref<engine::GameObject> studentsToCatch3;
    engine::Ref<engine::GameObject> studentsToCatch4;
    engine::Ref<engine::GameObject> studentsToCatch5;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj2;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj3;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj4;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj5;
    int finishedBuses = 0;
    int kidsInside = 0;
    int totalKidsInside = 0;
    bool kidsRushing = false;
    std::vector<int> busCapacity = std::vector<int>(busSlots, 30);
    std::vector<int> busInsideKids = std::vector<int>(busSlots, 10);
    int currentBusCapacity = 0;
    bool busOpen = false;
    int howManyBuses = 0;
    int currentBus = 0;
    int howManyKids = 0;
    bool playing = false;
    float deformLerp = 0.0F;
    std::vector<engine::Ref<engine::GameObject>> busColliders;
    std::vector<engine::Ref<engine::ParticleSystem>> perfectExplosion;
    std::vector<engine::Ref<engine::ParticleSystem>> wowExplosion;
    int savedNumberOfKids = 0;
    int savedCurrentBus = 0;

private:
    void rushWhileHeld();
    bool fingerOnTheScene() const;
    float praise();
    void busesLeaving();
    void markFinishedBus();
    void nextBus();
    void destroyLevelObjects();
    void showBackground();
    void setBusColliders(bool active);
    void kids(int count);
    std::array<engine::Ref<engine::GameObject>*, 4> bars();
    std::array<std::vector<engine::Ref<engine::GameObject>>*, 4> marks();
    static void play(const std::vector<engine::Ref<engine::ParticleSystem>>& effects);

    int busesDue_ = 0;                           // delayed next buses still to come in this round
    engine::Ref<engine::GameObject> closingBus_; // the bus to send off when its praise has shown
};

} // namespace game
