#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

namespace papertoss {
class PaperToss;
}
class TrajectoryPredictor;

// Aims and throws the ball in hand: a drag up or down sets the strength, a drag sideways the angle,
// and letting go throws. The predicted flight is drawn each frame and the bin lights up when the
// flight ends inside it.
class PaperTossLauncher : public engine::Component {
public:
    void start() override;
    void update() override;
    void lateUpdate() override;

    // A fresh ball at the launch point, unless the one in hand is still unthrown.
    void createNewPaper();
    // The round's start tap is not an aim.
    void ignoreThisPress() { ignorePress_ = true; }

    engine::Template objToLaunch;
    engine::Ref<engine::GameObject> launchPoint;
    bool launch = false;
    float force = 5.0F;
    float moveSpeed = 1.0F;
    bool readyToLaunch = false; // aiming
    engine::Vector3 centerMousePos;
    engine::Vector3 lastMousePos;
    engine::Vector3 newMousePos;
    float currentRotationSide = 0.0F;
    float currentRotationUp = 0.0F;
    float minForce = 2.0F;
    float maxForce = 15.0F;
    float defaultForce = 5.0F;
    float defaultRotation = 0.0F;
    engine::Ref<TrajectoryPredictor> tp;
    engine::Ref<papertoss::PaperToss> currentPaper;
    bool first = true;
    std::vector<engine::Ref<engine::GameObject>> bucketOutline;
    bool bucketOutlined = false;
    engine::Ref<engine::GameObject> launchObjParent;

    static constexpr float minSide = -40.0F;
    static constexpr float maxSide = 45.0F;

    // The throw's velocity with the current strength and angle.
    engine::Vector3 throwVelocity() const;

private:
    void aim();
    void launchPaper();
    void outlineBucket(bool on);
    engine::GameObject& launchedObjects();

    float rollAngle_ = 0.0F;
    bool ignorePress_ = false;
};

} // namespace game
