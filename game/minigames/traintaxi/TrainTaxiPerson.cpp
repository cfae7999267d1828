/*
 * Dresses a waiting passenger in random materials and plays the hop into the train. pickedUpPerson
 * notes the starting point and sets moveToTrain, after which update advances the hop frame by
 * frame until it hides the figure and clears the flag. resetPerson brings the figure back for
 * another round.
 */
#include "game/minigames/traintaxi/TrainTaxiPerson.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/Sounds.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"
#include "game/minigames/traintaxi/TrainTaxiTrain.h"

namespace game {

using engine::Mathf;

void TrainTaxiPerson::resetPerson() {
    if (person) {
        person->setActive(true);
        person->transform().setLocalPosition(engine::Vector3::zero());
    }
    pickedUp = false;
    moveToTrain = false;
    changeCharacter();
}

const std::shared_ptr<engine::Material>&
TrainTaxiPerson::pick(const std::vector<std::shared_ptr<engine::Material>>& list) {
    // The list must not be empty; changeCharacter checks that before calling.
    return list[static_cast<std::size_t>(scene().random().range(0, static_cast<int>(list.size())))];
}

void TrainTaxiPerson::changeCharacter() {
    if (characterShirt && !shirtColor.empty()) {
        characterShirt->setSharedMaterial(0, pick(shirtColor));
    }
    if (characterHead && !skinColor.empty() && !hairColor.empty()) {
        characterHead->setSharedMaterial(0, pick(skinColor));
        characterHead->setSharedMaterial(1, pick(hairColor));
    }
}

void TrainTaxiPerson::pickedUpPerson() {
    movingTime = 0.0F;
    if (person) {
        initialPos = person->transform().position();
    }
    pickedUp = true;
    moveToTrain = true;
}

void TrainTaxiPerson::update() {
    if (moveToTrain) {
        hop(scene().clock().deltaTime());
    }
}

void TrainTaxiPerson::hop(float dt) {
    movingTime += dt;
    if (!person) {
        moveToTrain = false;
        return;
    }
    engine::Transform& body = person->transform();
    const engine::GameObject* train = TrainTaxiManager::Instance().currentTrain.get();
    const auto* taxi = train != nullptr ? train->getComponent<TrainTaxiTrain>() : nullptr;
    if (taxi != nullptr && taxi->currentTrain) {
        // The target is read anew each frame, so the figure follows a moving train. The factor
        // reaches 0.7 at the default jumpTime of 0.35, so the figure vanishes shortly before the
        // train's centre.
        body.setPosition(
            engine::Vector3::lerp(initialPos, taxi->currentTrain->transform().position(), 2.0F * movingTime));
    }
    // Height replaces the interpolated y: with the defaults it climbs from 0 to 0.5 at 0.175
    // seconds, then falls back to 0 at 0.35.
    const float half = jumpTime * 0.5F;
    yPos = movingTime <= half ? Mathf::lerp(0.0F, yPosMax, movingTime / half)
                              : Mathf::lerp(yPosMax, 0.0F, (movingTime - half) / half);
    engine::Vector3 at = body.position();
    at.y = yPos;
    body.setPosition(at);
    if (movingTime >= jumpTime) {
        moveToTrain = false;
        person->setActive(false);
        Sounds::play(Sound::Boarding);
        HapticFeedback::lightImpact();
    }
}

} // namespace game
