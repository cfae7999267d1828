#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsMaterial.h"

#include <memory>
#include <vector>

namespace engine {
class CapsuleCollider;
class GameObject;
class Material;
class MeshRenderer;
class Random;
class Rigidbody;
} // namespace engine

namespace game {

// What a waiting child and a seated child share: a physics body with a visible figure beside it that
// copies its placement, a random look, and the way it flies off when the bus bursts.
class CommuterFigure : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    engine::PhysicsMaterial materialExplosion{0.3F, 0.7F};
    std::vector<engine::Ref<engine::GameObject>> characterType;
    engine::Ref<engine::MeshRenderer> characterHead;
    std::vector<std::shared_ptr<engine::Material>> skinColor;
    std::vector<std::shared_ptr<engine::Material>> hairColor;
    bool exploded = false;

protected:
    // Shows one figure variant (the others are dropped) and dresses the head in a random skin and hair.
    void pickLook();
    // How hard a burst throws the figure: up by a random lift, and away from the centre if asked.
    struct Throw {
        bool awayFromCentre = true;
        float liftMin = 0.0F;
        float liftMax = 0.0F;
    };
    // Frees the body under the bus's parent and throws it; it spins away from the burst's centre.
    void burst(const Throw& push);
    // The body kept on the ground (local y 0), with the figure standing where the body is.
    void followBodyOnGround();
    void copyBodyPosition();
    void copyBodyRotation();

private:
    static std::size_t pick(engine::Random& random, std::size_t count);
};

} // namespace game
