#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/flow/MiniGame.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
} // namespace engine

namespace game {

class DrawAroundLevel;

// The inactive drawing game: for each stroke the pencil glides to its start; while the finger is
// held the pencil presses on the paper and travels along the stroke, painting it. The last stroke
// finished wins; there is no failure.
class DrawAroundManager : public MiniGame {
public:
    static constexpr float arrivedDistance = 0.002F;
    static constexpr float touchingHeight = -0.008F;
    static constexpr float particleColorDelay = 0.35F;

    static DrawAroundManager& Instance();

    DrawAroundManager();

    void awake() override;
    void update() override;
    void fixedUpdate() override;

    void prepareMiniGame() override;
    void startMiniGame() override;

    // A stroke begins: the pencil glides to `pencilTarget` and takes the stroke's colour.
    void strokeStarted(engine::GameObject& pencilTarget, engine::Color32 color, bool firstStroke);
    void completed();
    // The drawing of this level, once prepared.
    const DrawAroundLevel* currentDrawing() const { return drawing_.get(); }
    DrawAroundLevel* currentDrawing() { return drawing_.get(); }

    bool painting = false;
    bool pencilPanting = false;
    engine::Ref<engine::GameObject> currentPencil;
    engine::Ref<engine::GameObject> pencil;
    engine::Ref<engine::GameObject> pencilObject;
    float pencilY = 0.1F;
    float pencilUpYPos = 0.1F;
    float pencilDownYPos = -0.01F;
    float pencilCurrentYPos = 0.1F;
    float refPencilVelocity = 0.0F;
    float smoothPaint = 0.05F;
    engine::Vector3 refVelocity;
    float pencilSmoothTime = 0.15F;
    engine::Ref<engine::GameObject> drawAroundParent;
    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    int levelPlaygroundType = 0;
    int level = 0;
    bool playing = false;
    bool prepared = false;
    bool readyToPaint = false;
    int numberOfPaintings = 0;
    int currentPainting = 0;
    bool chasePencil = false;
    std::shared_ptr<engine::Material> pencilMaterial;
    std::shared_ptr<engine::Material> pencilParticlesMaterial;
    engine::Ref<engine::ParticleSystem> pencilParticles;
    float timerHaptic = 0.0F;
    float timeBetweenHaptics = 0.1F;

private:
    void showBackground();
    void readFinger();
    // True when the pencil may paint this frame.
    bool followPencil();
    void pressPencil(bool mayPaint);
    void colorParticles();

    engine::Ref<DrawAroundLevel> drawing_;
    engine::Color strokeColor_;
};

} // namespace game
