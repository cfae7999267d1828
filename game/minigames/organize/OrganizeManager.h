#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/flow/MiniGame.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class OrganizeObject;
class OrganizeObjectImage;

// Mini-game 4: objects of a few kinds lie mixed up in a row of lockers; the player drags them from
// space to space until each kind fills a locker of its own. A sorted locker flashes, locks its objects
// and plays its animation; as many sorted lockers as kinds win, and two large doors swing shut. There
// is no failure.
class OrganizeManager : public MiniGame {
public:
    static OrganizeManager& Instance();

    void awake() override;
    void update() override;

    void prepareMiniGame() override;
    void startMiniGame() override;

    void randomizeObjects();
    void resetSpaces();
    void createObjectsAndFillSpaces();
    int rowsCompleted();
    void changedObjectCheck();
    void updateImages();
    void tutorialDragFalse();
    void miniGameCompleted();
    void completed();
    void openLocker(int whichLocker);
    void closedLocker(int whichLocker);

    // The space table, as the dragged objects ask it.
    bool spaceFree(int space) const;
    bool kindSorted(int kind) const;
    void moveObject(int fromSpace, int toSpace, int kind);
    void selectImage(int space);

    std::vector<int> spaceAvailable;
    std::vector<int> objectInThisSpace;
    int differentObjects = 3;
    int howManyObjectsOfTheSameType = 4;
    std::vector<engine::Ref<engine::GameObject>> objectPositions;
    engine::Ref<engine::GameObject> objectsParent;
    engine::Template objectToOrganizeTemplate;
    std::vector<int> looksInUse;
    std::vector<int> typeCompleted;
    std::vector<engine::Ref<OrganizeObjectImage>> organizeImages;
    int spotLayer = 0;
    int objectLayer = 0; // layers of the objects' own colliders, which a press must hit
    bool havingSomeFun = false;
    std::vector<engine::Ref<engine::GameObject>> lockerOpened;
    std::vector<engine::Ref<engine::GameObject>> lockerClosed;
    std::vector<engine::Ref<engine::Animator>> locker;
    std::vector<int> lockerAnim;
    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    int levelPlaygroundType = 0;
    std::vector<engine::Ref<engine::GameObject>> tutorialDrag;
    engine::Ref<engine::GameObject> leftDoor;
    engine::Ref<engine::GameObject> rightDoor;
    bool openDoors = false;
    bool closeDoors = false;
    float timerDoors = 0.0F;
    float timeDoors = 1.0F;
    float maxDoor = 130.0F;

    // The objects of the level, in order of creation.
    const std::vector<engine::Ref<OrganizeObject>>& objects() const { return objects_; }

private:
    void showAllHints();
    void showBackground();
    void closeAllLockers();
    void playLockerAnim(int whichLocker);
    void lockRow(int whichLocker, int kind);
    int drawLook();
    void swingDoors(float dt);
    void setDoorAngle(float angle);
    void setLook(int whichLocker, bool opened);

    std::vector<engine::Ref<OrganizeObject>> objects_;
};

} // namespace game
