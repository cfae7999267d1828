#pragma once

#include "engine/core/Ref.h"
#include "game/flow/MiniGame.h"

#include <array>
#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// Mini-game 7: a customer orders two of eight food items; the player drags two onto the tray and the
// tray to the customer. The right pair wins, any other loses.
class ServiceManager : public MiniGame {
public:
    static constexpr int foodCount = 8;
    // FirstItem and SecondItem: food may be dragged onto the tray. Tray: the tray may be dragged to
    // the customer. Delivered: the round is decided.
    enum class Phase { FirstItem, SecondItem, Tray, Delivered };

    ServiceManager();
    static ServiceManager& Instance();

    void awake() override;
    void update() override;

    void prepareMiniGame() override;
    void startMiniGame() override;

    void pickedObject();
    void releasedObject();
    void outlineTray();
    void placedObject(int whichObject);
    void placedTray();

    bool placingObjects() const { return phase == Phase::FirstItem || phase == Phase::SecondItem; }
    bool firstObject() const { return phase == Phase::FirstItem; }
    bool secondObject() const { return phase == Phase::SecondItem; }
    bool placingTray() const { return phase == Phase::Tray; }

    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    int levelPlaygroundType = 0;
    bool playing = false;
    Phase phase = Phase::FirstItem;
    int firstObjectNumber = 0;
    int secondObjectNumber = 1;
    int firstObjectPlacedNumber = -1;
    int secondObjectPlacedNumber = -1;
    engine::Ref<engine::GameObject> firstObjectPosition;
    engine::Ref<engine::GameObject> secondObjectPosition;
    engine::Ref<engine::GameObject> trayObjectPosition;
    engine::Ref<engine::GameObject> trayCollider;
    engine::Ref<engine::GameObject> serviceCollider;
    engine::Ref<engine::GameObject> trayMovingCollider;
    engine::Ref<engine::GameObject> serviceObjectsParent;
    engine::Ref<engine::GameObject> trayParent;
    std::array<engine::Ref<engine::GameObject>, foodCount> serviceObjImage;
    std::array<engine::Ref<engine::GameObject>, foodCount> serviceObjImage2;
    std::array<engine::Ref<engine::GameObject>, foodCount> serviceObjImageInGame;
    std::array<engine::Ref<engine::GameObject>, foodCount> serviceObjImageInGame2;
    std::vector<engine::Ref<engine::Animator>> customerAnimator;
    engine::Ref<engine::GameObject> trayOutline;
    float outlineTimer = 0.0F;
    bool outlineTrue = false;
    bool fixedY = false;
    bool fixedZ = false;
    int layerCollider = 0;
    bool trayMoving = false;

private:
    static constexpr float resetDelay = 0.05F;
    static constexpr float trayGrabDelay = 0.5F;
    static constexpr float outlineTime = 0.15F;

    // Both placed items are the ordered ones, in either order.
    bool completed() const;
    void resetObjects();
    void trayMovingActive();
    void miniGameCompleted();
    void levelFailed();
    void showBackground();
    void drawOrder();
    void showOrder();
    void followGuideSurfaces();
    void fadeOutline(float dt);
    void cheer(const char* trigger);
    static void switchCollider(const engine::Ref<engine::GameObject>& object, bool on);
};

} // namespace game
