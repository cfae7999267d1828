#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class Rigidbody;
} // namespace engine

namespace game {

// A piece of a bus that flies off when the bus bursts.
class BusExplodeObject : public engine::Component {
public:
    void busExploded();

    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::BoxCollider> meshCol;
    bool hasMesh = false;
};

} // namespace game
