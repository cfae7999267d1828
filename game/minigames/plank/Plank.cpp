/*
 * Grows one plank, tips it flat and reacts to the verdict on its tip. While the finger holds,
 * grow() raises the pivot's scale; plankFinish() notes whether that length is accepted and starts
 * the fall, and tipOver() turns the pivot. The verdict comes back through perfectPlank() and its
 * siblings, which light the glow and delay the text. resetPlank() returns the plank to length zero
 * for another try.
 */
#include "game/minigames/plank/Plank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/PickupTextManager.h"
#include "game/kit/TrayFlashMat.h"
#include "game/minigames/plank/PlankManager.h"

namespace game::plank {

namespace {
constexpr float flatAngle = 90.0F;
constexpr float flashSeconds = 1.5F;
constexpr float textDelay = 0.01F;

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}
} // namespace

// invoke() is given these names for the delayed calls, so the strings here and in judged() have to
// match.
Plank::Plank() {
    defineOperation("checkCreatePerfectText", &Plank::checkCreatePerfectText);
    defineOperation("perfectPlankFalse", &Plank::perfectPlankFalse);
}

void Plank::fixedUpdate() {
    const float dt = scene().clock().deltaTime();
    grow(dt);
    if (plankGoingDown) {
        tipOver(dt);
    }
}

void Plank::grow(float dt) {
    PlankManager& manager = PlankManager::Instance();
    if (!manager.playing || !manager.makingPlank || !manager.pressing || number != manager.currentPlank) {
        return;
    }
    // At a speed of 1.75 and steps of 0.02 s the scale gains 0.035 a step, so the default limit of
    // 0.5 is passed on the fifteenth step, at 0.525.
    currentScaleY += dt * plankSpeed;
    if (plankObject) {
        plankObject->transform().setLocalScale({1.0F, currentScaleY, 1.0F});
    }
    if (currentScaleY > maxPlankLimit) {
        manager.plankMaxStop();
    }
}

void Plank::tipOver(float dt) {
    timer += dt;
    const float angle = engine::Mathf::lerp(0.0F, flatAngle, engine::Mathf::clamp01(timer / timeDown));
    if (plankObject) {
        plankObject->transform().setLocalRotation(engine::Quaternion::euler(angle, 0.0F, 0.0F));
    }
    if (timer >= timeDown) {
        plankGoingDown = false;
        if (plankObject) {
            plankObject->transform().setLocalRotation(engine::Quaternion::euler(flatAngle, 0.0F, 0.0F));
        }
        // The tip stays off during the swing, so it cannot be judged before the plank is flat.
        setActive(plankPerfect, true);
    }
}

void Plank::showNormal(bool show) {
    if (plankNormal) {
        if (auto* renderer = plankNormal->getComponent<engine::MeshRenderer>()) {
            renderer->setEnabled(show);
        }
    }
}

void Plank::resetPlank() {
    if (plankObject) {
        plankObject->transform().setLocalScale({0.0F, 0.0F, 0.0F});
        plankObject->transform().setLocalRotation(engine::Quaternion::identity());
    }
    showNormal(true);
    setActive(plankPhysics, false);
    setActive(plankPerfect, false);
    setActive(plankFlash, false);
    plankGoingDown = false;
    failed = false;
    currentScaleY = 0.0F;
    didPerfect = didGreat = didGood = false;
}

void Plank::resetPlankSecondChance(int savedPlank) {
    if (number >= savedPlank) {
        resetPlank();
    }
}

void Plank::plankFinish() {
    timer = 0.0F;
    plankGoingDown = true;
    if (currentScaleY >= minY && currentScaleY <= maxY) {
        return;
    }
    // A plank that is too short marks itself alone as failed; one that is too long also sets the
    // manager's flag. With a range of 0.2 to 0.3, a scale of 0.1 sets one flag and 0.35 sets both.
    failed = true;
    if (currentScaleY > maxY) {
        PlankManager::Instance().failed = true;
    }
}

void Plank::plankFall() {
    showNormal(false);
    if (plankPhysics) {
        // An earlier fall may have carried the loose body away, so it is put back on the pivot
        // before it is switched on.
        plankPhysics->transform().setLocalPosition({0.0F, 0.0F, 0.0F});
        plankPhysics->transform().setLocalRotation(engine::Quaternion::identity());
        plankPhysics->setActive(true);
    }
}

void Plank::judged(engine::GameObject& tip, bool& judgement) {
    perfectObject = tip;
    setActive(plankFlash, true);
    if (auto& flash = PlankManager::Instance().trayFlash) {
        flash->buttonPressed();
    }
    invoke("perfectPlankFalse", flashSeconds);
    judgement = true;
    invoke("checkCreatePerfectText", textDelay);
}

void Plank::perfectPlank(engine::GameObject& tip) {
    judged(tip, didPerfect);
}

void Plank::greakPlank(engine::GameObject& tip) {
    judged(tip, didGreat);
}

void Plank::goodPlank(engine::GameObject& tip) {
    judged(tip, didGood);
}

void Plank::checkCreatePerfectText() {
    PickupTextManager& texts = PickupTextManager::Instance();
    engine::GameObject* tip = perfectObject.get();
    // The best verdict is tested first and wins if more than one flag is set when the delay ends.
    if (didPerfect) {
        texts.createPerfectPlankText(tip, {});
    } else if (didGreat) {
        texts.createGreatPlankText(tip, {});
    } else if (didGood) {
        texts.createGoodPlankText(tip, {});
    }
}

void Plank::perfectPlankFalse() {
    setActive(plankFlash, false);
}

} // namespace game::plank
