#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// One object to put away: its kind, its space and its look. While held it is drawn lifted above the
// finger and brought forward out of the lockers.
class OrganizeObject : public engine::Component {
public:
    void lateUpdate() override;

    void startDragging();
    // Takes the space if it is free; otherwise nothing changes.
    void checkNewSpotNumber(int newSpotNumber);
    // Puts the object at its space at once and ends the lift.
    void newPosition();
    // Shows the look `lookNumber` with the flash effect under it.
    void changeObject();
    void destroy();

    int type = 0;
    int number = 0;
    int spotNumber = 0;
    int lookNumber = 0;
    std::vector<engine::Ref<engine::GameObject>> objects;
    engine::Ref<engine::GameObject> explosion;
    float smoothTimeNewPos = 0.1F;
    float refVelocity = 0.0F;
    float newZLocalPos = 0.0F;
    float currentZLocalPos = 0.0F;
    float yOffset = 1.0F;
    bool changePos = false;

private:
    static constexpr float liftedZ = 5.0F;
    static constexpr float settleDistance = 0.01F;
};

} // namespace game
