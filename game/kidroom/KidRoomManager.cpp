/*
 * Runs the shop of the kid rooms: which objects are owned, what the coins can buy, the slides
 * between shop pages and between rooms, and the draw of prize objects. Ownership lives in the
 * store: a purchase or an award writes its key, and getSavedStatus then reloads the lists and
 * redraws everything that depends on them. Slides advance in the physics step while swipes are
 * read per frame, and both work through the current index and the moving flags. A draw only
 * remembers its result, so it must come before the call that gives the prize.
 */
#include "game/kidroom/KidRoomManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"
#include "game/flow/CoinManager.h"
#include "game/flow/Menus.h"
#include "game/kidroom/KidRoomRewardObject.h"
#include "game/kidroom/KidRoomShopDisplay.h"
#include "game/kidroom/ObjectVisibility.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"

#include <algorithm>
#include <cstddef>

namespace game {

namespace {

// The coin balance as this shop reads it: "coins" followed by world 0, whatever "currentWorld" holds.
constexpr const char* balanceKey = "coins0";
const engine::Vector3 explosionEuler{-90.0F, 0.0F, 0.0F};

// Casts without a check, so a negative index would become a huge one; test with has first unless
// the index comes from a loop.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// The sign is tested before the cast, so -1 is refused instead of wrapping round. An empty list
// refuses every index.
template <class T> bool has(const std::vector<T>& list, int index) {
    return index >= 0 && at(index) < list.size();
}

} // namespace

KidRoomManager::KidRoomManager() = default;

KidRoomManager& KidRoomManager::Instance() {
    return sceneInstance<KidRoomManager>("KidRoomManager");
}

std::string KidRoomManager::roomUnlockedKey(int room) {
    return "roomUnlocked" + std::to_string(room);
}

// Object 3 is "kidStuff3" in room 0 and "kidStuff3room2" in room 1. These names address saved
// progress, so changing the format would make owned objects read as not owned.
std::string KidRoomManager::kidStuffKey(int room, int objectNumber) {
    return "kidStuff" + std::to_string(objectNumber) + (room == 1 ? "room2" : "");
}

void KidRoomManager::awake() {
    swipes_.rule = {.threshold = SWIPE_THRESHOLD,
                    .judging = detectSwipeOnlyAfterRelease ? engine::SwipeDetector::Judging::OnRelease
                                                           : engine::SwipeDetector::Judging::WhileHeld,
                    .repeat = engine::SwipeDetector::Repeat::EveryThreshold};
    getSavedStatus();
    // The reload above refreshes the rooms but not the shop pages, so these need their own call.
    changeTabs();
}

float KidRoomManager::balance() const {
    return scene().store().GetFloat(balanceKey, 0.0F);
}

// Null for a room other than 0 and 1, which callers working on currentKidRoom must test. Loops
// limited to those two rooms may dereference it directly.
std::vector<int>* KidRoomManager::ownedList(int room) {
    if (room == 0) {
        return &kidStuffUnlocked;
    }
    return room == 1 ? &kidStuffUnlocked2 : nullptr;
}

// Never fails, unlike ownedList: a room other than 1 gets the first room's list.
const std::vector<int>& KidRoomManager::ownedIn(int room) const {
    return room == 1 ? kidStuffUnlocked2 : kidStuffUnlocked;
}

const std::vector<float>& KidRoomManager::priceList(int room) const {
    return room == 1 ? kidStuffPrice2 : kidStuffPrice;
}

KidRoomManager::ObjectList* KidRoomManager::objectList(int room) {
    if (room == 0) {
        return &kidStuffObjects;
    }
    return room == 1 ? &kidStuffObjects2 : nullptr;
}

void KidRoomManager::getSavedStatus() {
    engine::SettingsStore& store = scene().store();
    // Written before the flags are read below, so the first room is unlocked after every load,
    // even with an empty store.
    store.SetInt(roomUnlockedKey(0), 1);
    for (int room = 0; room < 2; ++room) {
        std::vector<int>& owned = *ownedList(room);
        // The lists keep the size they were given, so only objects that already have an entry are
        // loaded.
        for (std::size_t n = 0; n < owned.size(); ++n) {
            owned[n] = store.GetInt(kidStuffKey(room, static_cast<int>(n)), 0);
        }
    }
    for (std::size_t room = 0; room < roomUnlocked.size(); ++room) {
        roomUnlocked[room] = store.GetInt(roomUnlockedKey(static_cast<int>(room)), 0);
    }
    updateButtons();
    updateRoomButtons();
    updateObjects();
    // Needs the ownership flags loaded above; whichRoom and the purchase of a room rely on its
    // result.
    checkIfRoomCompleted();
    changeRooms();
    updatePrices();
    checkWarning();
}

void KidRoomManager::checkIfRoomCompleted() {
    roomCompleted.resize(roomUnlocked.size(), 0);
    for (std::size_t room = 0; room < roomCompleted.size(); ++room) {
        const std::vector<int>& owned = ownedIn(static_cast<int>(room));
        // One missing object is enough to fail: flags 1, 0, 1 give 0. A room with an empty list
        // counts as completed, since all_of is true for no elements.
        roomCompleted[room] =
            std::all_of(owned.begin(), owned.end(), [](int flag) { return flag != 0; }) ? 1 : 0;
    }
}

void KidRoomManager::updateObjects() {
    for (int room = 0; room < 2; ++room) {
        const ObjectList& objects = *objectList(room);
        const std::vector<int>& owned = ownedIn(room);
        for (std::size_t n = 0; n < objects.size(); ++n) {
            // An object without an ownership entry is hidden rather than read past the end of the
            // list.
            ObjectVisibility::show(objects[n], n < owned.size() && owned[n] == 1);
        }
    }
}

void KidRoomManager::updateButtons() {
    const std::vector<int>* owned = ownedList(currentKidRoom);
    if (owned == nullptr) {
        return;
    }
    const float coins = balance();
    const std::vector<float>& prices = priceList(currentKidRoom);
    for (std::size_t n = 0; n < owned->size() && n < kidRoomShopDisplay.size(); ++n) {
        KidRoomShopDisplay* entry = kidRoomShopDisplay[n].get();
        if (entry == nullptr) {
            continue;
        }
        // Ownership is tested before the price, so a bought object stays marked as bought when the
        // coins run low. An object without a price falls through to the state that cannot be
        // bought.
        if ((*owned)[n] != 0) {
            entry->changeButtonBought(currentKidRoom);
        } else if (n < prices.size() && coins >= prices[n]) {
            entry->changeButtonCanBuy(currentKidRoom);
        } else {
            entry->changeButtonNoMoneyToBuy(currentKidRoom);
        }
    }
}

void KidRoomManager::updatePrices() {
    const std::vector<float>& prices = priceList(currentKidRoom);
    for (std::size_t n = 0; n < kidRoomShopDisplay.size() && n < prices.size(); ++n) {
        if (KidRoomShopDisplay* entry = kidRoomShopDisplay[n].get()) {
            for (const engine::Ref<engine::Text>& text : entry->priceText) {
                if (text) {
                    text->setText(CoinManager::displayPrice(prices[n]));
                }
            }
        }
    }
}

void KidRoomManager::updateRoomButtons() {
    // Everything is hidden first, so no button of the previously shown room lingers.
    ObjectVisibility::show(shopButton, false);
    ObjectVisibility::show(lockedButton, false);
    ObjectVisibility::show(unlockButton, false);
    if (has(roomUnlocked, currentKidRoom) && roomUnlocked[at(currentKidRoom)] == 1) {
        ObjectVisibility::show(shopButton, true);
        return;
    }
    ObjectVisibility::show(lockedButton, true);
    const int level = has(levelUnlock, currentKidRoom) ? levelUnlock[at(currentKidRoom)] : 0;
    for (const engine::Ref<engine::Text>& text : levelUnlockText) {
        if (text) {
            text->setText("Level " + std::to_string(level));
        }
    }
}

void KidRoomManager::checkWarning() {
    ObjectVisibility::show(warning, false);
    const float coins = balance();
    for (std::size_t n = 0; n < kidStuffUnlocked.size() && n < kidStuffPrice.size(); ++n) {
        // One object within reach settles it, so the search stops there. A balance equal to the
        // price is enough, as it is for the purchase itself.
        if (kidStuffUnlocked[n] == 0 && coins >= kidStuffPrice[n]) {
            ObjectVisibility::show(warning, true);
            return;
        }
    }
}

void KidRoomManager::changeSkybox() {
    if (cam && !camColors.empty()) {
        const int pick = scene().random().range(0, static_cast<int>(camColors.size()));
        cam->backgroundColor = camColors[at(pick)];
    }
}

// One button, two jobs: in an unlocked room it opens the shop, in a locked one it tries to buy the
// room. Buying does not open the shop, so that takes another press.
void KidRoomManager::openKidRoomShop() {
    const int room = currentKidRoom;
    if (!has(roomUnlocked, room)) {
        return;
    }
    if (roomUnlocked[at(room)] == 1) {
        ObjectVisibility::show(kidRoomShop, true);
        updateButtons();
        // Lets update start reading swipes; closeKidRoomShop ends it.
        kidRoomOpen = true;
        updatePrices();
        return;
    }
    // The test for room > 0 comes first and keeps room - 1 a valid index.
    const bool previousCompleted = room > 0 && roomCompleted[at(room - 1)] == 1;
    const float price = has(roomUnlockPrice, room) ? static_cast<float>(roomUnlockPrice[at(room)]) : 0.0F;
    if (!previousCompleted || balance() < price) {
        return;
    }
    CoinManager::Instance().addCoins(-price);
    scene().store().SetInt(roomUnlockedKey(room), 1);
    // The flag is set by hand because this path does not go through getSavedStatus, and
    // updateRoomButtons reads the flag, not the store.
    roomUnlocked[at(room)] = 1;
    updateRoomButtons();
}

void KidRoomManager::closeKidRoomShop() {
    ObjectVisibility::show(kidRoomShop, false);
    kidRoomOpen = false;
}

// Buys one object of the current room. An unknown number, a missing price, an owned object or too
// few coins end the call before anything is charged, so a repeated click cannot pay twice.
void KidRoomManager::kidStuffClickButton(int whichObj) {
    const int room = currentKidRoom;
    const std::vector<int>* owned = ownedList(room);
    const std::vector<float>& prices = priceList(room);
    if (owned == nullptr || !has(*owned, whichObj) || !has(prices, whichObj)) {
        return;
    }
    const float price = prices[at(whichObj)];
    if ((*owned)[at(whichObj)] != 0 || balance() < price) {
        return;
    }
    CoinManager::Instance().addCoins(-price);
    scene().store().SetInt(kidStuffKey(room, whichObj), 1);
    // Reloads the flags from the store, so the key has to be written before it. It also shows the
    // new object, which celebrate then animates.
    getSavedStatus();
    celebrate(room, whichObj);
    updateObjects();
    closeKidRoomShop();
    const AttributionTokens& tokens = GameConfig::Instance().settings.tokens;
    QuilloAnalytics::Instance().LogAttributionEvent(room == 0 ? tokens.kidRoomBoughtFirstRoom
                                                              : tokens.kidRoomBoughtSecondRoom);
}

void KidRoomManager::celebrate(int room, int objectNumber) {
    // Dereferenced without a test because the caller has already turned away rooms that have no
    // list.
    const ObjectList& objects = *objectList(room);
    if (!has(objects, objectNumber) || !objects[at(objectNumber)]) {
        return;
    }
    engine::GameObject& object = *objects[at(objectNumber)];
    if (auto* animator = object.getComponent<engine::Animator>()) {
        animator->setTrigger("anim");
    }
    if (!unlockExplosion) {
        return;
    }
    engine::GameObject& burst = scene().instantiate(unlockExplosion);
    burst.transform().setPosition(object.transform().position());
    burst.transform().setRotation(engine::Quaternion::euler(explosionEuler));
    // Only the first room forces the scale to 1; in the second the burst keeps the scale of its
    // template.
    if (room == 0) {
        burst.transform().setLocalScale({1.0F, 1.0F, 1.0F});
    }
}

void KidRoomManager::unlockRoom(int whichRoom) {
    // Tested before the store is written and reloaded, since afterwards the flag would read 1 and
    // the animation would never play. Unlocking a room again therefore stays silent.
    if (has(roomUnlocked, whichRoom) && roomUnlocked[at(whichRoom)] == 0) {
        Menus::Instance().newRoomUnlockedAnim();
    }
    scene().store().SetInt(roomUnlockedKey(whichRoom), 1);
    getSavedStatus();
}

// Pages of the shop panel.

void KidRoomManager::changeTabs() {
    // Sets the resting state of the pages: only the current one is active and it sits at the
    // origin. It also ends every slide, clearing away the page that slid out.
    ObjectVisibility::showAll(shopMenus, false);
    if (has(shopMenus, currentShopMenu) && shopMenus[at(currentShopMenu)]) {
        engine::GameObject& page = *shopMenus[at(currentShopMenu)];
        page.setActive(true);
        page.transform().setLocalPosition({});
    }
    updateButtons();
    ObjectVisibility::show(arrowRight, has(shopMenus, currentShopMenu + 1));
    ObjectVisibility::show(arrowLeft, currentShopMenu > 0);
}

// Starts a slide to the next page. A request during a running slide is dropped, not queued, so the
// index moves one page per slide.
void KidRoomManager::moveRight() {
    if (!has(shopMenus, currentShopMenu + 1) || movingRight || movingLeft) {
        return;
    }
    ObjectVisibility::show(shopMenus[at(currentShopMenu + 1)], true);
    movingRight = true;
    // The index names the incoming page from the start of the slide, and slidePages relies on that
    // to tell it from the outgoing one.
    currentShopMenu += 1;
    timerMoveShop = 0.0F;
    updateButtons();
}

void KidRoomManager::moveLeft() {
    if (currentShopMenu <= 0 || movingRight || movingLeft) {
        return;
    }
    ObjectVisibility::show(shopMenus[at(currentShopMenu - 1)], true);
    movingLeft = true;
    currentShopMenu -= 1;
    timerMoveShop = 0.0F;
    updateButtons();
}

void KidRoomManager::OnSwipeLeft() {
    moveRight();
}

void KidRoomManager::OnSwipeRight() {
    moveLeft();
}

// Rooms.

void KidRoomManager::changeRooms() {
    // Puts the rooms at rest, with only the current one active, and brings back the arrows that
    // were hidden during a slide.
    ObjectVisibility::showAll(kidRooms, false);
    if (has(kidRooms, currentKidRoom) && kidRooms[at(currentKidRoom)]) {
        engine::GameObject& room = *kidRooms[at(currentKidRoom)];
        room.setActive(true);
        room.transform().setLocalPosition({});
    }
    updateRoomButtons();
    ObjectVisibility::show(arrowRightRoom, has(kidRooms, currentKidRoom + 1));
    ObjectVisibility::show(arrowLeftRoom, currentKidRoom > 0);
}

// Works like moveRight, but for rooms; the buttons switch to the new room as soon as the slide
// starts, while the arrows wait until changeRooms.
void KidRoomManager::moveRightRoom() {
    if (!has(kidRooms, currentKidRoom + 1) || movingRightRoom || movingLeftRoom) {
        return;
    }
    ObjectVisibility::show(kidRooms[at(currentKidRoom + 1)], true);
    movingRightRoom = true;
    currentKidRoom += 1;
    timerMoveRoom = 0.0F;
    ObjectVisibility::show(arrowLeftRoom, false);
    ObjectVisibility::show(arrowRightRoom, false);
    updateRoomButtons();
}

void KidRoomManager::moveLeftRoom() {
    if (currentKidRoom <= 0 || movingRightRoom || movingLeftRoom) {
        return;
    }
    ObjectVisibility::show(kidRooms[at(currentKidRoom - 1)], true);
    movingLeftRoom = true;
    currentKidRoom -= 1;
    timerMoveRoom = 0.0F;
    ObjectVisibility::show(arrowLeftRoom, false);
    ObjectVisibility::show(arrowRightRoom, false);
    updateRoomButtons();
}

// Physics step: slides and swipes.

void KidRoomManager::fixedUpdate() {
    slidePages();
    slideRooms();
}

// Swipes are read every frame: the first step after a press can come a frame later, when the finger
// has moved on, and the travel would be measured short.
void KidRoomManager::update() {
    if (kidRoomOpen) {
        readSwipes();
    }
}

// All pieces but the current one get the same position. That does no harm in a slide, because the
// resting state left only the outgoing piece active among them.
void KidRoomManager::place(const ObjectList& pieces, int current, float currentX, float othersX) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i]) {
            pieces[i]->transform().setLocalPosition(
                {static_cast<int>(i) == current ? currentX : othersX, 0, 0});
        }
    }
}

void KidRoomManager::slidePages() {
    if (!movingRight && !movingLeft) {
        return;
    }
    timerMoveShop += scene().clock().fixedDeltaTime();
    // The last step usually overshoots the duration; the clamp makes the incoming page land
    // exactly on 0.
    const float t = engine::Mathf::clamp01(timerMoveShop / timeMoveShop);
    const auto x = static_cast<float>(movingRight ? shopX : -shopX);
    // With a shopX of 1000, halfway through a move to the right the new page is at 500 and the old
    // one at -500. A move to the left flips the sign, giving -500 and 500.
    place(shopMenus, currentShopMenu, engine::Mathf::lerp(x, 0.0F, t), engine::Mathf::lerp(0.0F, -x, t));
    if (timerMoveShop >= timeMoveShop) {
        timerMoveShop = 0.0F;
        movingRight = false;
        movingLeft = false;
        changeTabs();
    }
}

void KidRoomManager::slideRooms() {
    if (!movingRightRoom && !movingLeftRoom) {
        return;
    }
    timerMoveRoom += scene().clock().fixedDeltaTime();
    const float t = engine::Mathf::clamp01(timerMoveRoom / timeMoveRoom);
    const auto x = static_cast<float>(movingRightRoom ? roomX : -roomX);
    place(kidRooms, currentKidRoom, engine::Mathf::lerp(x, 0.0F, t), engine::Mathf::lerp(0.0F, -x, t));
    if (timerMoveRoom >= timeMoveRoom) {
        timerMoveRoom = 0.0F;
        movingRightRoom = false;
        movingLeftRoom = false;
        changeRooms();
    }
}

// A leftward swipe brings the next page, a rightward one the previous; vertical travel only
// restarts the count. The detector restarts the travel after every swipe it reports.
void KidRoomManager::readSwipes() {
    // The detector is updated even while a slide runs; a swipe reported then is used up, because
    // moveRight and moveLeft refuse it.
    const std::optional<engine::Swipe> swipe = swipes_.update(scene().input());
    if (!swipe) {
        return;
    }
    if (swipe->direction == engine::SwipeDirection::Left) {
        moveRight();
    } else if (swipe->direction == engine::SwipeDirection::Right) {
        moveLeft();
    }
}

// Prize draws.

int KidRoomManager::whichRoom() const {
    // Prizes come from the first room until it is completed, then from the second. Before any
    // completion flags exist the answer is the first room.
    return !roomCompleted.empty() && roomCompleted[0] == 1 ? 1 : 0;
}

int KidRoomManager::notOwnedCount(int room) const {
    const std::vector<int>& owned = ownedIn(room);
    return static_cast<int>(std::count(owned.begin(), owned.end(), 0));
}

int KidRoomManager::affordableNotOwnedCount(int room) const {
    const std::vector<int>& owned = ownedIn(room);
    const std::vector<float>& prices = priceList(room);
    const float coins = balance();
    int count = 0;
    for (std::size_t n = 0; n < owned.size() && n < prices.size(); ++n) {
        count += owned[n] == 0 && coins >= prices[n] ? 1 : 0;
    }
    return count;
}

// Picks a random object that is not owned yet and passes the caller's filter, and leaves it in
// randomPrizeNumber. With flags 1, 0, 0 and a filter refusing 2, only 1 can be drawn. Returns
// false when the room had nothing left to win.
bool KidRoomManager::drawPrize(const Candidate& accept) {
    const int room = whichRoom();
    const std::vector<int>& owned = ownedIn(room);
    const bool someLeft = notOwnedCount(room) > 0;
    std::vector<int> candidates;
    for (std::size_t n = 0; n < owned.size(); ++n) {
        const int number = static_cast<int>(n);
        // Once everything is owned the ownership test is dropped, so a draw still yields an
        // object, though a repeated one.
        if ((!someLeft || owned[n] == 0) && accept(number)) {
            candidates.push_back(number);
        }
    }
    // With no candidate the number of the previous draw stays in place.
    if (!candidates.empty()) {
        // The result is used as an index unchecked, so this relies on range leaving out its upper
        // bound.
        randomPrizeNumber = candidates[at(scene().random().range(0, static_cast<int>(candidates.size())))];
    }
    if (chestReward) {
        chestReward->whichRoom = room;
        chestReward->changeObject();
    }
    return someLeft;
}

bool KidRoomManager::randomPrize() {
    return drawPrize([](int) { return true; });
}

void KidRoomManager::awardObject(int room, int objectNumber) {
    scene().store().SetInt(kidStuffKey(room, objectNumber), 1);
    getSavedStatus();
}

void KidRoomManager::givePrize() {
    // The room is worked out before the award. If this prize completes the first room, whichRoom
    // changes only afterwards, and the object is still stored under the room it came from.
    awardObject(whichRoom(), randomPrizeNumber);
}

// Fills the offer slots from the highest down to 0, each avoiding the slots already filled as far
// as enough unowned objects remain. With two left, slot 0 avoids only slot 2 and so repeats slot
// 1; with one left, all slots show the same object.
void KidRoomManager::randomPrizeOneOffer() {
    const int room = whichRoom();
    const int left = notOwnedCount(room);
    const std::vector<float>& prices = priceList(room);
    randomPrizeOneTimeOffer.assign(offerCount, 0);
    oneTimeOfferPrice.resize(offerCount, 0.0F);
    const auto offer = [this](int i) { return randomPrizeOneTimeOffer[at(i)]; };
    // The downward order matters: the filters for slots 1 and 0 read the higher slots, which must
    // already hold their draws.
    for (int i = offerCount - 1; i >= 0; --i) {
        Candidate accept = [](int) { return true; };
        if (i == 1 && left > 1) {
            accept = [&](int n) { return n != offer(2); };
        } else if (i == 0 && left > 2 && affordableNotOwnedCount(room) < 3) {
            accept = [&](int n) { return n != offer(1) && n != offer(2); };
        } else if (i == 0 && left > 2) {
            const float coins = balance();
            accept = [&, coins](int n) {
                // Makes slot 0 an object whose full price the player could already pay.
                return n != offer(1) && n != offer(2) && has(prices, n) && coins >= prices[at(n)];
            };
        } else if (i == 0 && left == 2) {
            accept = [&](int n) { return n != offer(2); };
        }
        // Shares randomPrizeNumber with the chest draw, so a pending chest prize must be given
        // before offers are drawn; afterwards the number is that of slot 0.
        drawPrize(accept);
        randomPrizeOneTimeOffer[at(i)] = randomPrizeNumber;
        // Half the shop price: 500 becomes 250. An object without a price is offered at 0.
        oneTimeOfferPrice[at(i)] =
            has(prices, randomPrizeNumber) ? prices[at(randomPrizeNumber)] * 0.5F : 0.0F;
        if (has(oneTimeOfferRewards, i) && oneTimeOfferRewards[at(i)]) {
            KidRoomRewardObject& preview = *oneTimeOfferRewards[at(i)];
            preview.whichRoom = room;
            preview.changeObject();
        }
    }
}

// Awards the object drawn for that slot; a slot outside the list is ignored. No coins are taken
// here.
void KidRoomManager::givePrizeOneOffer(int whichPrize) {
    if (has(randomPrizeOneTimeOffer, whichPrize)) {
        awardObject(whichRoom(), randomPrizeOneTimeOffer[at(whichPrize)]);
    }
}

} // namespace game
