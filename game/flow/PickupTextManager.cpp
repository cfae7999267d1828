/*
 * Spawns short floating praise texts over scene objects. Each public method only picks a template
 * and a word for the log, then hands over to create, which builds the copy under the interface
 * layer, resets its rotation and scale, and tells its Follow3D where to start and what to follow.
 * No reference to a copy is kept here, so calls do not depend on one another or on any order.
 */
#include "game/flow/PickupTextManager.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/common/SceneInstance.h"
#include "game/flow/Follow3D.h"

namespace game {

PickupTextManager& PickupTextManager::Instance() {
    return sceneInstance<PickupTextManager>("PickupTextManager");
}

void PickupTextManager::create(const engine::Template& text, const char* what,
                               engine::GameObject* objectToFollow, engine::Vector3 position) {
    // An unset template costs only its own text: the call is logged and ends before anything is
    // built.
    if (!text) {
        engine::Log::line(std::string("pickup texts: no template for the ") + what + " text");
        return;
    }
    engine::Transform* layer = canvasTransform ? &canvasTransform->transform() : nullptr;
    engine::GameObject& copy = scene().instantiate(text, layer, true);
    // Set after the copy has its parent, so the size is 0.2 relative to the layer, whatever scale
    // the template carries.
    copy.transform().setLocalRotation(engine::Quaternion::identity());
    copy.transform().setLocalScale({textScale, textScale, textScale});
    Follow3D* follow = copy.getComponent<Follow3D>();
    // The copy already exists at this point, so a text without a Follow3D stays in the scene,
    // merely unplaced.
    if (follow == nullptr) {
        engine::Log::line(std::string("pickup texts: the ") + what +
                          " text has no Follow3D; left where it is");
        return;
    }
    follow->placeAt(position);
    follow->objectToFollow = objectToFollow;
}

void PickupTextManager::createGoodText(engine::GameObject* objectToFollow, engine::Vector3 position) {
    create(pickupGoodText, "good", objectToFollow, position);
}

void PickupTextManager::createPerfectText(engine::GameObject* objectToFollow, engine::Vector3 position) {
    create(pickupPerfectText, "perfect", objectToFollow, position);
}

void PickupTextManager::createWowText(engine::GameObject* objectToFollow, engine::Vector3 position) {
    create(pickupWowText, "wow", objectToFollow, position);
}

void PickupTextManager::createPerfectPlankText(engine::GameObject* objectToFollow, engine::Vector3 position) {
    create(pickupPerfectPlankText, "perfect plank", objectToFollow, position);
}

void PickupTextManager::createGreatPlankText(engine::GameObject* objectToFollow, engine::Vector3 position) {
    create(pickupGreatPlankText, "great plank", objectToFollow, position);
}

void PickupTextManager::createGoodPlankText(engine::GameObject* objectToFollow, engine::Vector3 position) {
    create(pickupGoodPlankText, "good plank", objectToFollow, position);
}

void PickupTextManager::createPaperTossText(engine::GameObject* objectToFollow, engine::Vector3 position) {
    create(paperTossText, "paper toss", objectToFollow, position);
}

} // namespace game
