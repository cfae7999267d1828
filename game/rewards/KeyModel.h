#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
class Transform;
} // namespace engine

namespace game {

class Key;

// The key a level carries: a golden key that bobs while it waits, and the sparkle played when it is
// caught. The model is the Key's keyObj; the sparkle stays beside it so it can play once the key
// is hidden.
class KeyModel {
public:
    static Key& build(engine::Scene& scene, engine::Transform* parent, engine::Vector3 at, float size = 1.0F);
};

} // namespace game
