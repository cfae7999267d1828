#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the locker set: a row of lockers with their spaces and drop targets, the objects' template
// with its looks, the two large doors, the scenery sets, the drag hints and the markers over the spaces.
class OrganizeBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;
        engine::Ref<engine::GameObject> interface;
        engine::Vector3 lockersCenter; // what the camera looks at
    };

    static constexpr int lockerCount = 4;
    static constexpr int spacesPerLocker = 4;
    static constexpr int lookCount = 5;
    static constexpr int sceneryCount = 3;
    static constexpr int objectLayer = 8;
    static constexpr int spotLayer = 9;

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot);
};

} // namespace game
