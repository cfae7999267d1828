#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

// Creates the floating praise words that mini-games show over an object ("Good!", "Perfect!"...).
class PickupTextManager : public engine::Component {
public:
    static constexpr float textScale = 0.2F;

    static PickupTextManager& Instance();

    void createGoodText(engine::GameObject* objectToFollow, engine::Vector3 position);
    void createPerfectText(engine::GameObject* objectToFollow, engine::Vector3 position);
    void createWowText(engine::GameObject* objectToFollow, engine::Vector3 position);
    void createPerfectPlankText(engine::GameObject* objectToFollow, engine::Vector3 position);
    void createGreatPlankText(engine::GameObject* objectToFollow, engine::Vector3 position);
    void createGoodPlankText(engine::GameObject* objectToFollow, engine::Vector3 position);
    void createPaperTossText(engine::GameObject* objectToFollow, engine::Vector3 position);

    // The interface layer the texts go into, and the camera they are seen through.
    engine::Ref<engine::GameObject> canvasTransform;
    engine::Ref<engine::GameObject> cameraTransform;
    // Each builds one text whose root carries a Follow3D and an animation that ends in DestroyObject.
    engine::Template pickupGoodText;
    engine::Template pickupPerfectText;
    engine::Template pickupWowText;
    engine::Template pickupPerfectPlankText;
    engine::Template pickupGreatPlankText;
    engine::Template pickupGoodPlankText;
    engine::Template paperTossText;

private:
    void create(const engine::Template& text, const char* what, engine::GameObject* objectToFollow,
                engine::Vector3 position);
};

} // namespace game
