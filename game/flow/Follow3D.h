#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

// Keeps its object at a followed object's position plus an offset. An interface element (one with a
// RectTransform) is put at the screen point of that position as the game camera sees it, and faces the
// player as every interface element does; a 3D object takes the position itself and, with
// rotationCamera, the camera's rotation.
class Follow3D : public engine::Component {
public:
    Follow3D();

    void awake() override;
    void fixedUpdate() override;
    void lateUpdate() override;

    // Puts the object at a world position (what a copy of a text is created at).
    void placeAt(engine::Vector3 worldPosition);
    // Run by the end of the text's animation.
    void DestroyObject();

    engine::Vector3 offset;
    bool rotationCamera = true;
    engine::Ref<engine::GameObject> objectToFollow;

private:
    void follow();
    void turnToCamera();
};

} // namespace game
