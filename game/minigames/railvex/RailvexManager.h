#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "game/flow/MiniGame.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
} // namespace engine

namespace game {

// Mini-game 0: a steam train driven by a throttle lever towards a station. Running hard overheats
// the engine; obstacles on the way cost hearts; the station's end area wins.
class RailvexManager : public MiniGame {
public:
    // Idle: a level is built and waits for the start. Running: it is played. Ended: won or lost, the
    // train coasts and the crossings send no more cars.
    enum class Phase { Ended, Idle, Running };

    // The temperature (0 cold, 1 overheated) from which "Too hot!" warns; the gauge marks it red.
    static constexpr float cautionLevel = 0.8F;

    RailvexManager();
    static RailvexManager& Instance();

    void awake() override;
    void fixedUpdate() override;

    void prepareMiniGame() override;
    void startMiniGame() override;
    void secondChance() override;
    void stopMiniGame() override;

    void miniGameCompleted();
    void levelFailed();
    void obstacleHit();
    void changeLevel();
    void updateLives(int livesBefore);
    void smokeActive(bool activateSmoke);
    void whiteSmokeActive(bool activateSmoke);
    void updateEndPoint(engine::GameObject& stationPos);
    void reachedEnd();

    engine::Ref<engine::GameObject> train;
    engine::Ref<engine::GameObject> startPoint;
    engine::Ref<engine::GameObject> endPoint;
    bool inEndArea = false;
    float force = 0.0F;
    float minForce = 0.0F;
    float maxForce = 1.0F;
    float speed = 0.0F;
    float refSpeed = 0.0F;
    float maxSpeed = 10.0F;
    float smoothSpeedTime = 0.5F;
    float temperature = 0.0F;
    float newTemperature = 0.0F;
    float refTemperature = 0.0F;
    float smoothTemperatureTime = 0.7F;
    float temperatureTimer = 0.0F;
    float temperatureMaxTime = 8.5F;
    engine::Ref<engine::GameObject> temperatureObj;
    bool first = true;
    engine::Vector2 lastMousePos;
    float minLeverRotation = 40.0F;
    float maxLeverRotation = -70.0F;
    engine::Ref<engine::GameObject> leverObject;
    engine::Ref<engine::GameObject> trainObject;
    float minTrainDistanceSpeed = 0.0F;
    float maxTrainDistanceSpeed = -2.0F;
    engine::Ref<engine::Animator> trainAnimator;
    std::vector<engine::Template> playgroundType;
    int levelPlaygroundType = 0;
    int level = 0;
    Phase phase = Phase::Ended;
    bool playing() const { return phase == Phase::Running; }
    bool prepared() const { return phase != Phase::Ended; }
    engine::Ref<engine::GameObject> trainParent;
    std::vector<engine::Ref<engine::ParticleSystem>> smoke;
    std::vector<engine::Ref<engine::ParticleSystem>> smokeWhite;
    float timerHaptic = 0.0F;
    float timeBetweenHaptics = 0.1F;
    int livesLeft = 3;
    std::vector<engine::Ref<engine::GameObject>> livesObj;
    std::vector<engine::Ref<engine::Animator>> livesAnimator;
    engine::Ref<engine::GameObject> cautionObj;
    bool cautionActive = false;
    bool smokeCautionActive = false;

private:
    void readLever(float dt);
    void drive(float dt);
    void turnLever();
    void pushTrainBody();
    void pulseWhileAccelerating(float dt);
    void updateWarnings();
    void updateTemperature(float dt);
    void resetEngine();
    void clearLevel();
    void placeWarning();
    static void setSmoke(const std::vector<engine::Ref<engine::ParticleSystem>>& effects, bool on);
};

} // namespace game
