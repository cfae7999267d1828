/*
 * Runs one train level from a single lever value, force, which a vertical drag moves between 0 and
 * 1. Each fixed step, force pulls speed and temperature after it with a delay, and these two drive
 * the train, its shaking, the smoke, the warning and the gauge. Preparing or a second chance
 * clears the old level, builds the saved piece and leaves the phase Idle; play begins with
 * startMiniGame. Stopping in the end area or reaching the end wins, while overheating or running
 * out of lives loses. Both outcomes set force to 0 and the phase to Ended, so the later steps let
 * the train coast and the engine cool.
 */
#include "game/minigames/railvex/RailvexManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "game/common/SceneInstance.h"
#include "game/common/Sounds.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/railvex/ObstacleHit.h"
#include "game/minigames/railvex/TrainCar.h"
#include "game/minigames/railvex/TrainPiece.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"
#include "game/services/iPhoneX.h"

namespace game {

using engine::Mathf;

namespace {
constexpr float stopFraction = 0.05F; // of maxSpeed and of the lever: the train counts as stopped
constexpr float shakeFraction = 0.2F; // of maxSpeed: the body shakes from here on
constexpr float darkSmokeLevel = 0.9F;
constexpr float overheatLevel = 0.99F;
constexpr float stationEndOffset = 200.0F;
constexpr float trackHeight = 15.3F;
} // namespace

RailvexManager::RailvexManager() {
    defineOperation("reachedEnd", &RailvexManager::reachedEnd);
}

RailvexManager& RailvexManager::Instance() {
    return sceneInstance<RailvexManager>("RailvexManager");
}

void RailvexManager::awake() {
    force = 0.0F;
    levelPlaygroundType = scene().store().GetInt("backgroundTypeTrain", 0);
    level = scene().store().GetInt("levelTrain", 0);
}

// Speed, force and temperature go back to rest together with what shows them. cautionActive has to
// match the hidden warning object: if it stayed true, the next rise past cautionLevel would not
// show the warning.
void RailvexManager::resetEngine() {
    speed = 0.0F;
    force = 0.0F;
    temperature = 0.0F;
    newTemperature = 0.0F;
    smokeActive(false);
    whiteSmokeActive(true);
    if (cautionObj) {
        cautionObj->setActive(false);
    }
    cautionActive = false;
}

void RailvexManager::placeWarning() {
    if (iPhoneX::Instance().isX && cautionObj) {
        cautionObj->transform().setLocalPosition({0.0F, 22.0F, 0.0F});
    }
}

// The old level is cleared before the new piece is built, since clearLevel removes whatever
// TrainPiece it finds in the scene. livesLeft is set before updateLives, which reads it; passing
// the same number, 3, shows the hearts without playing a loss animation.
void RailvexManager::prepareMiniGame() {
    inEndArea = false;
    phase = Phase::Idle;
    if (train && startPoint) {
        train->transform().setPosition(startPoint->transform().position());
    }
    resetEngine();
    clearLevel();
    changeLevel();
    livesLeft = 3;
    updateLives(3);
    placeWarning();
}

// Searches the whole scene rather than one parent, so obstacles and cars that no longer hang under
// a piece are found too.
void RailvexManager::clearLevel() {
    // Inactive ones too: a parked crossing car would otherwise stay behind for ever.
    for (TrainPiece* piece : scene().findObjectsOfType<TrainPiece>(true)) {
        scene().destroy(piece->gameObject());
    }
    for (ObstacleHit* obstacle : scene().findObjectsOfType<ObstacleHit>(true)) {
        // Showcase obstacles stay, except those knocked out of their piece: kept for ever, every level
        // would leave more free bodies behind and the run would slow down level by level.
        const bool knockedShowcase =
            obstacle->videoHit && obstacle->gameObject().getComponentInParent<TrainPiece>() == nullptr;
        if (!obstacle->videoHit || knockedShowcase) {
            scene().destroy(obstacle->gameObject());
        }
    }
    for (TrainCar* car : scene().findObjectsOfType<TrainCar>(true)) {
        if (!car->videoCar) {
            car->destroyed = true;
            scene().destroy(car->gameObject());
        }
    }
}

void RailvexManager::changeLevel() {
    if (playgroundType.empty()) {
        return;
    }
    // The index comes from the store, so it may not fit the present list; anything out of range
    // falls back to the first piece.
    if (levelPlaygroundType < 0 || levelPlaygroundType >= static_cast<int>(playgroundType.size())) {
        levelPlaygroundType = 0;
    }
    engine::Transform* parent = trainParent ? &trainParent->transform() : nullptr;
    engine::GameObject& piece =
        scene().instantiate(playgroundType[static_cast<std::size_t>(levelPlaygroundType)], parent, true);
    piece.transform().setLocalScale(engine::Vector3::one());
}

void RailvexManager::startMiniGame() {
    Sounds::play(Sound::Whistle);
    force = 0.0F;
    phase = Phase::Running;
    speed = 0.0F;
    temperature = 0.0F;
    newTemperature = 0.0F;
}

void RailvexManager::stopMiniGame() {
    force = 0.0F;
    phase = Phase::Ended;
}

// Rebuilds the level with a single life. The train is not moved to the start point here, unlike in
// prepareMiniGame.
void RailvexManager::secondChance() {
    force = 0.0F;
    phase = Phase::Idle;
    resetEngine();
    clearLevel();
    changeLevel();
    livesLeft = 1;
    updateLives(1);
    placeWarning();
}

void RailvexManager::readLever(float /*dt*/) {
    const auto& input = scene().input();
    if (input.pointerHeld()) {
        // The first held step of a drag just records the position, so a new touch elsewhere on the
        // screen does not make the lever jump.
        if (first) {
            lastMousePos = input.pointerPosition();
            first = false;
        }
        // Dragging a fifth of the screen height covers the whole lever range. On a screen 2000
        // high that is 400, so moving up by 100 adds 0.25 to force. The fallback to 1 avoids
        // dividing by zero on a height below 5.
        const int fifth = scene().screen().height / 5;
        force += (input.pointerPosition().y - lastMousePos.y) / static_cast<float>(fifth > 0 ? fifth : 1);
        lastMousePos = input.pointerPosition();
    }
    if (input.pointerReleased()) {
        first = true;
    }
    force = Mathf::clamp(force, minForce, maxForce);
}

// Speed eases towards force * maxSpeed instead of jumping, so with force at 0 the train still
// rolls on for a while. moveTowards stops at the end point without passing it.
void RailvexManager::drive(float dt) {
    speed = Mathf::smoothDamp(speed, force * maxSpeed, refSpeed, smoothSpeedTime, dt);
    if (train && endPoint) {
        auto& t = train->transform();
        t.setPosition(
            engine::Vector3::moveTowards(t.position(), endPoint->transform().position(), dt * speed));
    }
}

void RailvexManager::turnLever() {
    if (leverObject) {
        leverObject->transform().setLocalRotation(
            engine::Quaternion::euler(Mathf::lerp(minLeverRotation, maxLeverRotation, force), 0.0F, 0.0F));
    }
}

void RailvexManager::pushTrainBody() {
    if (trainObject) {
        trainObject->transform().setLocalPosition(
            {0.0F, 0.0F, Mathf::lerp(minTrainDistanceSpeed, maxTrainDistanceSpeed, speed / maxSpeed)});
    }
}

// Depends on the lever, not on speed, so a coasting train gives no puffs. The interval is the one
// fixedUpdate computed at the end of the previous step.
void RailvexManager::pulseWhileAccelerating(float dt) {
    if (force < stopFraction) {
        return;
    }
    timerHaptic += dt;
    if (timerHaptic >= timeBetweenHaptics) {
        timerHaptic = 0.0F;
        Sounds::play(Sound::Steam);
        HapticFeedback::lightImpact();
    }
}

void RailvexManager::updateWarnings() {
    if (temperature >= cautionLevel && !cautionActive) {
        if (cautionObj) {
            cautionObj->setActive(true);
        }
        cautionActive = true;
    } else if (temperature < cautionLevel && cautionActive) {
        if (cautionObj) {
            cautionObj->setActive(false);
        }
        cautionActive = false;
    }
    if (temperature >= darkSmokeLevel && !smokeCautionActive) {
        smokeActive(true);
        whiteSmokeActive(false);
        smokeCautionActive = true;
    } else if (temperature < darkSmokeLevel && smokeCautionActive) {
        smokeActive(false);
        whiteSmokeActive(true);
        smokeCautionActive = false;
    }
}

// Up to half force the target stays at 0.1 or less, and up to 0.7 at 0.49 or less, so neither can
// overheat the engine. Above 0.7 it climbs with time: at full force it starts at 0.7 and passes
// 0.99 after about 2.5 seconds, with the real temperature lagging behind. Easing back to 0.7 or
// below restarts that timer.
void RailvexManager::updateTemperature(float dt) {
    if (force <= 0.5F) {
        temperatureTimer = 0.0F;
        newTemperature = 0.2F * force;
    } else if (force <= 0.7F) {
        temperatureTimer = 0.0F;
        newTemperature = 0.7F * force;
    } else {
        temperatureTimer += dt;
        newTemperature = 0.7F * force + temperatureTimer / temperatureMaxTime;
    }
    temperature = Mathf::smoothDamp(temperature, newTemperature, refTemperature, smoothTemperatureTime, dt);
    if (temperatureObj) {
        temperatureObj->transform().setLocalScale({1.0F, 1.0F, Mathf::lerp(1.0F, 0.0F, temperature)});
    }
}

void RailvexManager::fixedUpdate() {
    const float dt = scene().clock().deltaTime();
    if (scene().input().pointerWentDown() && !scene().system<engine::UiSystem>().isPointerOverUI()) {
        first = true;
    }
    if (playing()) {
        readLever(dt);
        drive(dt);
        // Winning by braking needs all three: speed at most 0.5 with the default maxSpeed, the
        // lever almost closed, and the train in the end area.
        if (speed <= stopFraction * maxSpeed && force <= stopFraction && inEndArea) {
            miniGameCompleted();
        }
        turnLever();
        pushTrainBody();
        pulseWhileAccelerating(dt);
        updateWarnings();
    } else {
        turnLever();
        drive(dt);
    }
    // Asked again because the step above may have just won the level. The pause between puffs
    // shrinks from 0.55 seconds at rest to 0.035 at full speed, about 0.29 at half.
    if (playing()) {
        timeBetweenHaptics = Mathf::lerp(0.55F, 0.035F, speed / maxSpeed);
    }
    if (MiniGamesManager::Instance().currentMiniGame == Railvex && trainAnimator) {
        trainAnimator->setBool("shake", speed >= shakeFraction * maxSpeed);
    }
    // Runs in every phase, so the gauge falls back after the level ends.
    updateTemperature(dt);
    if (playing() && temperature >= overheatLevel) {
        smokeActive(true);
        levelFailed();
    }
}

// The phase check makes a second call for the same run do nothing, as when the train brakes in the
// end area and reachedEnd follows.
void RailvexManager::miniGameCompleted() {
    if (!playing()) {
        return;
    }
    MiniGamesManager::Instance().miniGameCompleted();
    const auto pieces = static_cast<int>(playgroundType.size());
    auto& store = scene().store();
    // Moves on to the next piece and wraps round: with five pieces, index 4 is followed by 0.
    // Storing it lets awake resume there.
    levelPlaygroundType = levelPlaygroundType + 1 >= pieces ? 0 : levelPlaygroundType + 1;
    store.SetInt("backgroundTypeTrain", levelPlaygroundType);
    phase = Phase::Ended;
    level = level + 1 >= pieces ? 0 : level + 1;
    store.SetInt("levelTrain", level);
    force = 0.0F;
}

void RailvexManager::reachedEnd() {
    force = 0.0F;
    miniGameCompleted();
}

void RailvexManager::obstacleHit() {
    Sounds::play(Sound::Hit);
    HapticFeedback::heavyImpact();
    const int hearts = scene().store().GetInt("trainHearts", 1);
    const int livesBefore = livesLeft;
    livesLeft -= 1;
    updateLives(livesBefore);
    // A stored trainHearts of 0 turns lives off, so the first hit loses.
    if (hearts == 0 || livesLeft <= 0) {
        levelFailed();
    }
}

// Hearts with an index below livesLeft are shown. Those between livesLeft and livesBefore were
// just lost and play their animation: going from 3 to 2 triggers index 2 alone.
void RailvexManager::updateLives(int livesBefore) {
    for (std::size_t i = 0; i < livesObj.size(); ++i) {
        const auto heart = static_cast<int>(i);
        if (livesObj[i]) {
            livesObj[i]->setActive(heart < livesLeft);
        }
        if (heart >= livesLeft && heart < livesBefore && i < livesAnimator.size() && livesAnimator[i]) {
            livesAnimator[i]->setTrigger("anim");
        }
    }
}

void RailvexManager::levelFailed() {
    HapticFeedback::lightImpact();
    smokeActive(true);
    whiteSmokeActive(false);
    force = 0.0F;
    // Must come before the phase changes, because the failure is reported just for a level still
    // being played.
    if (playing()) {
        MiniGamesManager::Instance().miniGameFailed();
    }
    phase = Phase::Ended;
    QuilloAnalytics::Instance().LogAttributionEvent(GameConfig::Instance().settings.tokens.railvexFailed);
}

void RailvexManager::setSmoke(const std::vector<engine::Ref<engine::ParticleSystem>>& effects, bool on) {
    for (const auto& effect : effects) {
        if (!effect) {
            continue;
        }
        effect->setEmissionEnabled(on);
        on ? effect->play() : effect->stop();
    }
}

void RailvexManager::smokeActive(bool activateSmoke) {
    setSmoke(smoke, activateSmoke);
}

void RailvexManager::whiteSmokeActive(bool activateSmoke) {
    setSmoke(smokeWhite, activateSmoke);
}

// Puts the train's target 200 further along negative x than the station, so a station at -500
// gives -700. Both are local positions, so the two parents' spaces have to line up.
void RailvexManager::updateEndPoint(engine::GameObject& stationPos) {
    if (endPoint) {
        endPoint->transform().setLocalPosition(
            {stationPos.transform().localPosition().x - stationEndOffset, trackHeight, 0.0F});
    }
}

} // namespace game
