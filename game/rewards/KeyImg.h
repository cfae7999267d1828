#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// One of the three key pictures of the chest room: lit while its key is still to be used.
class KeyImg : public engine::Component {
public:
    KeyImg();

    void activateKey();
    void deactivateKey();
    // The key is used: its clip plays and ends by calling deactivateKey.
    void keyAnim();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> key;
};

} // namespace game
