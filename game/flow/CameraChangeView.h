/*
 * Holds the camera's views, one slot per mini-game, along with the objects it follows and the
 * progress of its moves. Views are filled through setView, and changeMiniGame then makes one
 * current. The camera and the followed objects should be set before that, because the follow
 * distances are measured at the first set-up and then kept.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/flow/CameraView.h"
#include "game/flow/MiniGameId.h"

#include <array>
#include <functional>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace game {

// Places the one game camera: a view per mini-game, the shop and the chest rooms, the follow rule a
// mini-game asks for and the opening move.
class CameraChangeView : public engine::Component {
public:
    // Indexed by the mini-game's id, from 0 to miniGameSlots - 1.
    template <class T> using PerMiniGame = std::array<T, miniGameSlots>;

    static CameraChangeView& Instance();

    void fixedUpdate() override;
    void lateUpdate() override;

    void changeMiniGame();
    void changeMiniGameSaved(int savedCurrentMiniGame);
    void cameraChest();
    void goToShop();
    void leaveShop();
    void startMoveCamera();
    // Only picks the side offset to ease towards, so a turn of the train does not make the camera
    // jump.
    void trainPlankGoingRight(bool goingRight) { plankGoingRight = goingRight; }
    // Takes a mini-game's view and follow rule.
    void setView(int id, const CameraView& view, CameraFollow followRule);

    // May be empty: placing then does nothing and the position reads as zero.
    engine::Ref<engine::Camera> cam;
    PerMiniGame<engine::Vector3> cameraViewPos{};
    PerMiniGame<engine::Vector3> cameraRotation{};
    PerMiniGame<float> cameraSize{};
    // Field of view for tall screens, in place of cameraSize; the shop and chest pairs below work
    // alike.
    PerMiniGame<float> cameraSizeX{};
    PerMiniGame<float> shadowDistance{};
    // Where the opening move ends; it starts at cameraViewPos.
    PerMiniGame<engine::Vector3> finalCameraView{};
    PerMiniGame<CameraFollow> follow{};
    bool moveCamera = false;
    // Seconds into the opening move, back to 0 when it starts and when it completes.
    float timerToMove = 0.0F;
    float timeToMove = 1.0F;
    engine::Vector3 cameraShopViewPos;
    engine::Vector3 cameraShopRotation;
    float cameraSizeShop = 60.0F;
    float cameraSizeShopX = 60.0F;
    float cameraSizeChest = 60.0F;
    float cameraSizeChestX = 60.0F;
    engine::Vector3 cameraChestRotation;
    int currentMiniGame = 0;
    bool inShop = false;
    bool trainGame = false;
    bool plankGame = false;
    bool rushGame = false;
    engine::Ref<engine::GameObject> train;
    engine::Vector3 offsetTrain;
    engine::Vector3 offsetTrainX;
    // Once true the distance is not measured again; clear it if the train or its view is replaced.
    bool offsetTrainDone = false;
    bool offsetTrainXDone = false;
    engine::Ref<engine::GameObject> camX;
    engine::Ref<engine::GameObject> console;
    // Scale given to the console on all three axes, on tall screens only.
    float consoleSizeX = 0.95F;
    engine::Ref<engine::GameObject> handTutorial;
    engine::Ref<engine::GameObject> handTutorialX;
    bool plankGoingRight = false;
    engine::Ref<engine::GameObject> trainRush;
    // Whether the rushing train has crashed; its mini-game sets this, the flow cannot name it.
    std::function<bool()> trainRushCrashed;
    engine::Vector3 offsetRush;
    bool offsetRushDone = false;
    engine::Ref<engine::GameObject> camRushX;
    // The camera's fixed x during the rush, taken along with offsetRush.
    float initialRushX = 0.0F;
    // Eased part of the rush distance; the default makes the first run open with a settling move.
    engine::Vector3 offsetRushCrash{0.0F, 0.0F, 5.0F};
    engine::Vector3 offsetXRush{0.0F, 0.0F, 5.0F};
    float smoothRushOffsetTime = 0.5F;
    engine::Ref<engine::GameObject> trainPlank;
    engine::Vector3 offsetPlank;
    bool offsetPlankDone = false;
    engine::Vector3 offsetPlankRight{0.0F, 0.0F, -0.5F};
    engine::Vector3 offsetPlankLeft{0.5F, 0.0F, 0.0F};
    // Where the side offset is now, between offsetPlankRight and offsetPlankLeft once it has
    // settled from zero.
    engine::Vector3 currentOffsetPlankDirection;
    float smoothPlankTime = 0.5F;
    float smoothPlankOffsetTime = 1.0F;

private:
    void applyView(int id, bool withShadowDistance);
    void setUpFollow(int id);
    void followTrain();
    void setUpRushFollow(int id);
    void followRush();
    void setUpPlankFollow(int id);
    void followPlank(float dt);
    void placeCamera(engine::Vector3 position);
    engine::Vector3 cameraPosition() const;
    void setShadowDistance(float distance);

    // Speeds that smoothDamp carries from one call to the next. Each eased value needs its own, or
    // one motion would disturb another.
    engine::Vector3 rushCrashVelocity_;
    engine::Vector3 plankVelocity_;
    engine::Vector3 plankOffsetVelocity_;
};

} // namespace game
