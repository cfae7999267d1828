/*
 * Holds the state of play that the drawings, the pencil and the bot share. On each frame update()
 * turns the finger into a wish to paint, glides the pencil to the current follower and then lowers
 * or lifts it; DrawAroundLevel reads the outcome in its physics step. A new stroke sets
 * chasePencil, which blocks painting until the pencil has arrived. Background and level are read
 * from the store in awake() and written back when a drawing is completed.
 */
#include "game/minigames/inactive/drawaround/DrawAroundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kit/ShowOnly.h"
#include "game/minigames/inactive/drawaround/DrawAroundLevel.h"

namespace game {

namespace {
constexpr const char* backgroundKey = "backgroundTypeDrawAround";
constexpr const char* levelKey = "levelDrawAround";
} // namespace

DrawAroundManager& DrawAroundManager::Instance() {
    return sceneInstance<DrawAroundManager>("DrawAroundManager");
}

DrawAroundManager::DrawAroundManager() {
    // Registers the name that strokeStarted passes to invoke(); the two strings have to match.
    defineOperation("colorParticles", &DrawAroundManager::colorParticles);
}

void DrawAroundManager::awake() {
    levelPlaygroundType = scene().store().GetInt(backgroundKey, 0);
    level = scene().store().GetInt(levelKey, 0);
}

void DrawAroundManager::showBackground() {
    levelPlaygroundType = showOnly(playgroundType, levelPlaygroundType);
}

// Resets all drawings, not just the chosen one, so no follower or brush stays active from an
// earlier round. If two drawings carry the stored level, the later one found is played.
void DrawAroundManager::prepareMiniGame() {
    currentPainting = 0;
    prepared = true;
    showBackground();
    const auto drawings = scene().findObjectsOfType<DrawAroundLevel>(true);
    DrawAroundLevel* chosen = nullptr;
    for (DrawAroundLevel* drawing : drawings) {
        drawing->resetControllers();
        if (drawing->level == level) {
            chosen = drawing;
        }
    }
    // A stored level without a drawing (a save from a longer list) plays the first one.
    for (DrawAroundLevel* drawing : drawings) {
        if (chosen == nullptr && drawing->level == 0) {
            chosen = drawing;
        }
    }
    drawing_ = chosen != nullptr ? engine::Ref<DrawAroundLevel>(*chosen) : engine::Ref<DrawAroundLevel>();
    if (chosen != nullptr) {
        chosen->prepareDrawing();
    }
    // Painting still waits here, as strokeStarted has set chasePencil and readFinger accepts no
    // press until it clears.
    readyToPaint = true;
}

void DrawAroundManager::startMiniGame() {
    playing = true;
}

void DrawAroundManager::strokeStarted(engine::GameObject& pencilTarget, engine::Color32 color,
                                      bool firstStroke) {
    // Drops the running press, so the pencil lifts while it travels to the next stroke.
    painting = false;
    chasePencil = true;
    currentPencil = pencilTarget;
    strokeColor_ = color.toColor();
    if (pencilMaterial) {
        pencilMaterial->color = strokeColor_;
    }
    if (firstStroke) {
        colorParticles();
    } else {
        // The sparks share one material, so changing it at once would also recolour those left
        // from the last stroke. The delayed call reads strokeColor_ when it runs.
        invoke("colorParticles", particleColorDelay);
    }
}

void DrawAroundManager::colorParticles() {
    if (pencilParticlesMaterial) {
        pencilParticlesMaterial->color = strokeColor_;
    }
}

void DrawAroundManager::readFinger() {
    const auto& input = scene().input();
    // A held finger counts as well as a new press, so one long press carries on into the next
    // stroke as soon as the pencil gets there.
    if ((input.pointerWentDown() || input.pointerHeld()) && readyToPaint && !chasePencil && !painting) {
        painting = true;
    }
    if (input.pointerReleased() && painting) {
        readyToPaint = true;
        painting = false;
    }
    // Comes last so that it overrides a press made before the game starts or after it ends.
    if (!playing) {
        painting = false;
    }
}

// Returns whether the pencil stands at its stroke and may paint. Without a pencil or a target it
// returns false, which makes pressPencil lift the body.
bool DrawAroundManager::followPencil() {
    if (!pencil || !currentPencil) {
        return false;
    }
    engine::Transform& holder = pencil->transform();
    const engine::Vector3 target = currentPencil->transform().position();
    // Smoothing only creeps closer to its target, so arrival is a distance, not equality. With the
    // chase over, the holder is set on the moving follower each frame without lag.
    if (engine::Vector3::distance(holder.position(), target) > arrivedDistance && chasePencil) {
        holder.setPosition(engine::Vector3::smoothDamp(holder.position(), target, refVelocity,
                                                       pencilSmoothTime, scene().clock().deltaTime()));
        readyToPaint = false;
        painting = false;
        return false;
    }
    holder.setPosition(target);
    if (chasePencil) {
        readyToPaint = true;
    }
    chasePencil = false;
    return readyToPaint;
}

void DrawAroundManager::pressPencil(bool mayPaint) {
    if (mayPaint && painting) {
        pencilY = pencilDownYPos;
        // Tests the goal height, not the eased one, so painting can begin while the body is still
        // on its way down.
        if (pencilY < touchingHeight) {
            // Sparks start only on the change to touching, not again on each frame of the press.
            if (!pencilPanting && pencilParticles) {
                pencilParticles->play();
            }
            pencilPanting = true;
        }
    } else {
        pencilY = pencilUpYPos;
        if (pencilPanting && pencilParticles) {
            pencilParticles->stop();
        }
        pencilPanting = false;
    }
    // Eases towards the goal on each call, pressed or not; refPencilVelocity carries the speed
    // from frame to frame.
    pencilCurrentYPos = engine::Mathf::smoothDamp(pencilCurrentYPos, pencilY, refPencilVelocity, smoothPaint,
                                                  scene().clock().deltaTime());
    if (pencilObject) {
        pencilObject->transform().setLocalPosition({0.0F, pencilCurrentYPos, 0.0F});
    }
}

void DrawAroundManager::update() {
    readFinger();
    // followPencil runs before the body of pressPencil and may clear painting, so a pencil in
    // transit is lifted in the same frame.
    pressPencil(followPencil());
}

void DrawAroundManager::fixedUpdate() {
    if (!pencilPanting) {
        return;
    }
    // Time adds up only while the pencil is down, and a lift keeps what has been gathered so far.
    timerHaptic += scene().clock().deltaTime();
    if (timerHaptic >= timeBetweenHaptics) {
        timerHaptic = 0.0F;
        HapticFeedback::lightImpact();
    }
}

void DrawAroundManager::completed() {
    MiniGamesManager::Instance().miniGameCompleted();
    auto& store = scene().store();
    const auto backgrounds = static_cast<int>(playgroundType.size());
    // Steps to the next desk and wraps after the last: with three desks 2 goes back to 0.
    levelPlaygroundType = levelPlaygroundType + 1 >= backgrounds ? 0 : levelPlaygroundType + 1;
    store.SetInt(backgroundKey, levelPlaygroundType);
    playing = false;
    prepared = false;
    level = level + 1 >= backgrounds ? 0 : level + 1;
    store.SetInt(levelKey, level);
}

} // namespace game
