/*
 * Runs the round: prepareMiniGame deals a new table and closes the set up, startMiniGame opens the
 * doors, and changedObjectCheck ends the round once enough lockers are sorted. The tables are the
 * shared state: spaceAvailable holds 0 for a free space and 1 for a taken one, objectInThisSpace
 * holds the kind there, and both must change together. typeCompleted marks sorted kinds, and
 * lockerAnim marks lockers whose animation has been triggered this round. Doors are moved by flags
 * and a timer that update advances.
 */
#include "game/minigames/organize/OrganizeManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kit/ShowOnly.h"
#include "game/minigames/organize/LockerRows.h"
#include "game/minigames/organize/OrganizeObject.h"
#include "game/minigames/organize/OrganizeObjectImage.h"

#include <algorithm>
#include <cstddef>

namespace game {

namespace {

constexpr const char* backgroundKey = "backgroundTypeLockers";
constexpr const char* firstLockerKey = "completedFirstLocker";
constexpr float doorTilt = -90.0F;  // the doors' closed pose
constexpr std::size_t keptHint = 1; // stays up until the first locker ever is sorted

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

OrganizeManager& OrganizeManager::Instance() {
    return sceneInstance<OrganizeManager>("OrganizeManager");
}

void OrganizeManager::awake() {
    levelPlaygroundType = scene().store().GetInt(backgroundKey, 0);
}

void OrganizeManager::prepareMiniGame() {
    havingSomeFun = false; // a round still running (a skipped level) ends here
    openDoors = false;
    closeDoors = false;
    showAllHints();
    closeAllLockers();
    randomizeObjects();
    showBackground();
    setDoorAngle(0.0F);
}

void OrganizeManager::startMiniGame() {
    havingSomeFun = true;
    CameraChangeView::Instance().startMoveCamera();
    openDoors = true;
    // The two door flags must not both be set, since swingDoors would then open. Clearing the
    // timer restarts the swing if a closing one was still under way.
    closeDoors = false;
    timerDoors = 0.0F;
}

void OrganizeManager::closeAllLockers() {
    // Clears the record of played animations, so each locker can celebrate once more in the new
    // round.
    lockerAnim.assign(locker.size(), 0);
    for (std::size_t i = 0; i < locker.size(); ++i) {
        setLook(static_cast<int>(i), false);
    }
}

void OrganizeManager::showBackground() {
    showOnly(playgroundType, levelPlaygroundType);
}

void OrganizeManager::randomizeObjects() {
    // Deals again until no locker starts out sorted; such a locker would be locked at the first
    // check without a move. resetSpaces has to come first, because deal fills the tables but does
    // not size them.
    do {
        resetSpaces();
        LockerRows::deal(scene().random(), spaceAvailable, objectInThisSpace, differentObjects,
                         howManyObjectsOfTheSameType);
    } while (!LockerRows::sorted(objectInThisSpace, howManyObjectsOfTheSameType).empty());
    createObjectsAndFillSpaces();
}

void OrganizeManager::resetSpaces() {
    // Removes the last round's objects, skipping references whose object is already gone.
    for (const auto& object : objects_) {
        if (object) {
            object->destroy();
        }
    }
    objects_.clear();
    spaceAvailable.assign(objectPositions.size(), 0);
    objectInThisSpace.assign(objectPositions.size(), LockerRows::empty);
    typeCompleted.assign(at(differentObjects), 0);
}

int OrganizeManager::drawLook() {
    std::vector<int> unused;
    for (std::size_t look = 0; look < looksInUse.size(); ++look) {
        if (looksInUse[look] == 0) {
            unused.push_back(static_cast<int>(look));
        }
    }
    // With more kinds than looks the later kinds share look 0. Otherwise each kind gets its own:
    // with looks 1 and 3 taken the choice is among 0, 2 and 4, and a draw of 1 gives look 2.
    if (unused.empty()) {
        return 0;
    }
    const int look = unused[at(scene().random().range(0, static_cast<int>(unused.size())))];
    looksInUse[at(look)] = 1;
    return look;
}

void OrganizeManager::createObjectsAndFillSpaces() {
    std::fill(looksInUse.begin(), looksInUse.end(), 0);
    if (!objectToOrganizeTemplate) {
        return;
    }
    engine::Transform* parent = objectsParent ? &objectsParent->transform() : nullptr;
    for (int kind = 0; kind < differentObjects; ++kind) {
        const int look = drawLook();
        int space = 0;
        for (int n = 0; n < howManyObjectsOfTheSameType; ++n) {
            // The scan has no end test. It relies on the deal having placed exactly
            // howManyObjectsOfTheSameType of every kind, and on the step past each space once it
            // is used.
            while (objectInThisSpace[at(space)] != kind) {
                ++space;
            }
            engine::GameObject& copy = scene().instantiate(objectToOrganizeTemplate, parent, false);
            auto* object = copy.getComponent<OrganizeObject>();
            object->lookNumber = look;
            object->type = kind;
            object->number = n;
            // Look and kind are filled in before this call, and spotNumber before newPosition, so
            // each call finds the values of this copy and not the template's.
            object->changeObject();
            copy.transform().setLocalScale(engine::Vector3::one());
            object->spotNumber = space;
            object->newPosition();
            objects_.emplace_back(object);
            ++space;
        }
    }
}

bool OrganizeManager::spaceFree(int space) const {
    // The sign test comes before the cast, and a space outside the table counts as not free.
    return space >= 0 && at(space) < spaceAvailable.size() && spaceAvailable[at(space)] == 0;
}

bool OrganizeManager::kindSorted(int kind) const {
    return kind >= 0 && at(kind) < typeCompleted.size() && typeCompleted[at(kind)] == 1;
}

void OrganizeManager::moveObject(int fromSpace, int toSpace, int kind) {
    // The old space is released before the new one is taken, so a move onto the same space still
    // leaves it taken. Both numbers must be valid, as nothing is checked here.
    spaceAvailable[at(fromSpace)] = 0;
    objectInThisSpace[at(fromSpace)] = LockerRows::empty;
    spaceAvailable[at(toSpace)] = 1;
    objectInThisSpace[at(toSpace)] = kind;
}

void OrganizeManager::selectImage(int space) {
    // A negative space turns into a huge index in at(), so the size test rejects it as well.
    if (at(space) < organizeImages.size() && organizeImages[at(space)]) {
        organizeImages[at(space)]->putSelectedColor();
    }
}

int OrganizeManager::rowsCompleted() {
    const auto rows = LockerRows::sorted(objectInThisSpace, howManyObjectsOfTheSameType);
    for (const LockerRows::SortedRow& row : rows) {
        // Lockers sorted earlier are in the list too, so they are locked again on each check and
        // still count towards the total. lockRow has to tolerate the repeat.
        lockRow(row.locker, row.kind);
    }
    // Repaints every marker from the table, which also removes a selected colour.
    updateImages();
    return static_cast<int>(rows.size());
}

void OrganizeManager::lockRow(int whichLocker, int kind) {
    for (const auto& object : objects_) {
        if (object && object->type == kind) {
            setActive(object->explosion, true);
        }
    }
    typeCompleted[at(kind)] = 1;
    // Runs once per locker and round, however often the row is found again. The key is stored
    // before tutorialDragFalse reads it, so the last hint goes away at once.
    if (at(whichLocker) < lockerAnim.size() && lockerAnim[at(whichLocker)] == 0) {
        playLockerAnim(whichLocker);
        scene().store().SetInt(firstLockerKey, 1);
        tutorialDragFalse();
    }
}

void OrganizeManager::playLockerAnim(int whichLocker) {
    // Set even when the locker has no animator, so that the locker counts as played.
    lockerAnim[at(whichLocker)] = 1;
    if (locker[at(whichLocker)]) {
        locker[at(whichLocker)]->setTrigger("anim");
    }
}

void OrganizeManager::changedObjectCheck() {
    // rowsCompleted stands first on purpose: it locks rows and repaints markers, and that must
    // happen even when no round is running.
    if (rowsCompleted() < differentObjects || !havingSomeFun) {
        return;
    }
    miniGameCompleted();
    havingSomeFun = false;
    // Lockers without a sorted row join in at the end; those that have already played are left
    // alone.
    for (std::size_t i = 0; i < lockerAnim.size(); ++i) {
        if (lockerAnim[i] == 0) {
            playLockerAnim(static_cast<int>(i));
        }
    }
}

void OrganizeManager::updateImages() {
    for (std::size_t space = 0; space < organizeImages.size() && space < spaceAvailable.size(); ++space) {
        if (const auto& image = organizeImages[space]) {
            if (spaceAvailable[space] == 1) {
                image->putInactiveColor();
            } else {
                image->putActiveColor();
            }
        }
    }
}

void OrganizeManager::tutorialDragFalse() {
    // Until a first locker has ever been sorted, the hint at keptHint stays and the others are
    // hidden.
    const bool keep = scene().store().GetInt(firstLockerKey, 0) == 0;
    for (std::size_t i = 0; i < tutorialDrag.size(); ++i) {
        setActive(tutorialDrag[i], keep && i == keptHint);
    }
}

void OrganizeManager::showAllHints() {
    for (const auto& hint : tutorialDrag) {
        setActive(hint, true);
    }
}

void OrganizeManager::miniGameCompleted() {
    completed();
    levelPlaygroundType += 1;
    // The sets repeat in a circle: with three of them, 2 is followed by 0. The new index is stored
    // now, but the scenery changes when showBackground next runs, so the old set stays while the
    // doors close.
    if (levelPlaygroundType >= static_cast<int>(playgroundType.size())) {
        levelPlaygroundType = 0;
    }
    scene().store().SetInt(backgroundKey, levelPlaygroundType);
    closeDoors = true;
    openDoors = false;
    timerDoors = 0.0F;
    havingSomeFun = false;
}

void OrganizeManager::completed() {
    MiniGamesManager::Instance().miniGameCompleted();
}

void OrganizeManager::openLocker(int whichLocker) {
    setLook(whichLocker, true);
}

void OrganizeManager::closedLocker(int whichLocker) {
    setLook(whichLocker, false);
}

void OrganizeManager::setLook(int whichLocker, bool opened) {
    // The two plate lists are checked separately, so a locker missing from one still updates the
    // other.
    if (at(whichLocker) < lockerOpened.size()) {
        setActive(lockerOpened[at(whichLocker)], opened);
    }
    if (at(whichLocker) < lockerClosed.size()) {
        setActive(lockerClosed[at(whichLocker)], !opened);
    }
}

void OrganizeManager::update() {
    swingDoors(scene().clock().deltaTime());
}

void OrganizeManager::swingDoors(float dt) {
    if (!openDoors && !closeDoors) {
        return;
    }
    timerDoors += dt;
    const float t = timerDoors / timeDoors;
    // Opening runs from 0 to maxDoor and closing runs back, so half of timeDoors gives half of
    // maxDoor either way.
    const float from = openDoors ? 0.0F : maxDoor;
    const float to = openDoors ? maxDoor : 0.0F;
    if (timerDoors < timeDoors) {
        setDoorAngle(engine::Mathf::lerp(from, to, t));
        return;
    }
    // The last frame usually overshoots timeDoors, so the end angle is set exactly before the
    // flags are cleared.
    setDoorAngle(to);
    openDoors = false;
    closeDoors = false;
    timerDoors = 0.0F;
}

void OrganizeManager::setDoorAngle(float angle) {
    if (leftDoor) {
        // The call replaces all three angles, so the tilt is given each time; without it the door
        // would lie flat. The right door takes the opposite angle to mirror the left.
        leftDoor->transform().setLocalEulerAngles({doorTilt, angle, 0.0F});
    }
    if (rightDoor) {
        rightDoor->transform().setLocalEulerAngles({doorTilt, -angle, 0.0F});
    }
}

} // namespace game
