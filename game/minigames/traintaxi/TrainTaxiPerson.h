#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

// A passenger waiting beside a line; picked up, it hops in an arc into the passing train.
class TrainTaxiPerson : public engine::Component {
public:
    void update() override;

    void resetPerson();
    void pickedUpPerson();
    void changeCharacter();

    engine::Ref<engine::GameObject> person;
    bool pickedUp = false;
    bool moveToTrain = false;
    float movingTime = 0.0F;
    engine::Vector3 initialPos;
    float jumpTime = 0.35F;
    float yPos = 0.0F;
    float yPosMax = 0.5F;
    engine::Ref<engine::MeshRenderer> characterShirt;
    engine::Ref<engine::MeshRenderer> characterHead; // slot 0 skin, slot 1 hair
    std::vector<std::shared_ptr<engine::Material>> shirtColor;
    std::vector<std::shared_ptr<engine::Material>> skinColor;
    std::vector<std::shared_ptr<engine::Material>> hairColor;

private:
    void hop(float dt);
    const std::shared_ptr<engine::Material>& pick(const std::vector<std::shared_ptr<engine::Material>>& list);
};

} // namespace game
