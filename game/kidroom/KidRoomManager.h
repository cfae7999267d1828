#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/input/SwipeDetector.h"
#include "engine/math/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Text;
} // namespace engine

namespace game {

class KidRoomRewardObject;
class KidRoomShopDisplay;

// The kid rooms of the shop screen: which rooms are open, which decoration objects are owned, the
// shop panel of the current room with its swiped pages, and the prize draws of the reward features.
// Room lists are indexed by room (0 = room 1, 1 = room 2), object lists by object number in a room.
class KidRoomManager : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    static constexpr int offerCount = 3;

    KidRoomManager();
    static KidRoomManager& Instance();

    void awake() override;
    void fixedUpdate() override;
    void update() override;

    // The store keys of this shop.
    static std::string roomUnlockedKey(int room);
    static std::string kidStuffKey(int room, int objectNumber);

    // Reloads every owned flag and open room from the store and brings the screen in line.
    void getSavedStatus();

    // Screen flow and buttons.
    void changeSkybox();
    void openKidRoomShop();
    void closeKidRoomShop();
    void kidStuffClickButton(int whichObj);
    void moveRightRoom();
    void moveLeftRoom();
    void OnSwipeLeft();
    void OnSwipeRight();
    void unlockRoom(int whichRoom);

    // Prize draws of the reward features. randomPrize() draws an object of the prize room into
    // randomPrizeNumber: one not owned yet (true), or, when all are owned, any (false).
    bool randomPrize();
    // Awards the last draw; an object already owned stays owned.
    void givePrize();
    // The room prizes come from: room 2 (1) once room 1 is complete, open or not; else room 1 (0).
    int whichRoom() const;
    // Fills the three one-time offers (randomPrizeOneTimeOffer, oneTimeOfferPrice at half price).
    void randomPrizeOneOffer();
    // Awards offer 0, 1 or 2.
    void givePrizeOneOffer(int whichPrize);

    void updateButtons();
    void updatePrices();
    void updateRoomButtons();
    void updateObjects();
    void checkIfRoomCompleted();
    void checkWarning();
    void changeTabs();
    void changeRooms();
    void moveRight();
    void moveLeft();

    // Rooms.
    std::vector<int> roomUnlocked;
    std::vector<int> roomCompleted;
    std::vector<int> levelUnlock;
    std::vector<engine::Ref<engine::Text>> levelUnlockText;
    std::vector<int> roomUnlockPrice;
    ObjectList kidRooms;
    int currentKidRoom = 0;
    float timerMoveRoom = 0.0F;
    float timeMoveRoom = 0.5F;
    int roomX = -30;
    ObjectRef arrowLeftRoom;
    ObjectRef arrowRightRoom;
    bool movingRightRoom = false;
    bool movingLeftRoom = false;
    ObjectRef shopButton;
    ObjectRef lockedButton;
    ObjectRef unlockButton;

    // Decoration objects.
    std::vector<int> kidStuffUnlocked;
    std::vector<int> kidStuffUnlocked2;
    std::vector<float> kidStuffPrice;
    std::vector<float> kidStuffPrice2;
    ObjectList kidStuffObjects;
    ObjectList kidStuffObjects2;
    engine::Template unlockExplosion;
    ObjectRef warning;

    // The shop panel and its pages.
    std::vector<engine::Ref<KidRoomShopDisplay>> kidRoomShopDisplay;
    ObjectRef kidRoomShop;
    bool kidRoomOpen = false;
    ObjectList shopMenus;
    int currentShopMenu = 0;
    float timerMoveShop = 0.0F;
    float timeMoveShop = 0.24F;
    int shopX = 500;
    ObjectRef arrowLeft;
    ObjectRef arrowRight;
    bool movingRight = false;
    bool movingLeft = false;
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 20.0F; // pixels

    // Prize displays.
    int randomPrizeNumber = 0;
    engine::Ref<KidRoomRewardObject> chestReward;
    std::vector<engine::Ref<KidRoomRewardObject>> oneTimeOfferRewards;
    std::vector<int> randomPrizeOneTimeOffer;
    std::vector<float> oneTimeOfferPrice;

    // Background colours of the shop screen.
    engine::Ref<engine::Camera> cam;
    std::vector<engine::Color> camColors;

private:
    using Candidate = std::function<bool(int objectNumber)>;

    float balance() const;
    std::vector<int>* ownedList(int room);
    const std::vector<int>& ownedIn(int room) const;
    const std::vector<float>& priceList(int room) const;
    ObjectList* objectList(int room);
    int notOwnedCount(int room) const;
    int affordableNotOwnedCount(int room) const;
    // Draws among the prize room's not-owned objects (all of them when none is left) that `accept`
    // takes, uniformly; keeps the previous draw when `accept` takes none.
    bool drawPrize(const Candidate& accept);
    void awardObject(int room, int objectNumber);
    void celebrate(int room, int objectNumber);
    void readSwipes();
    void slidePages();
    void slideRooms();
    static void place(const ObjectList& pieces, int current, float currentX, float othersX);

    engine::SwipeDetector swipes_;
};

} // namespace game
