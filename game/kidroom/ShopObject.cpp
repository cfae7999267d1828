/*
 * Keeps one spot of the object shop: it loads which variants are bought and placed, shows the one
 * standing here, and opens the menu on a tap. The settings store is the shared state between
 * spots, and the lists in each spot are copies of it. A purchase or placement therefore writes to
 * the store first and then makes the spots reload. Bought and in-use entries belong to the
 * category, while objectTypeNumber tells its spots apart.
 */
#include "game/kidroom/ShopObject.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/kidroom/ObjectVisibility.h"
#include "game/kidroom/ShopManager.h"

#include <cstddef>

namespace game {

namespace {

std::string typePrefix(int type) {
    return "shopObjectType" + std::to_string(type);
}

} // namespace

// Type 2, variant 3 gives "shopObjectType2objectBought3". Changing the format would lose the
// purchases saved under the old keys.
std::string ShopObject::boughtKey(int type, int variant) {
    return typePrefix(type) + "objectBought" + std::to_string(variant);
}

std::string ShopObject::inUseKey(int type, int variant) {
    return typePrefix(type) + "objectInUse" + std::to_string(variant);
}

std::string ShopObject::inUseWhichSpotKey(int type, int variant) {
    return typePrefix(type) + "objectInUseWhichSpot" + std::to_string(variant);
}

void ShopObject::awake() {
    getSavedStatus();
    updateSpots();
}

// A press that lands on the spot (its tap area or what stands on it), not on the interface.
bool ShopObject::tappedThisFrame() const {
    const engine::Input& input = scene().input();
    if (!input.pointerWentDown() || scene().system<engine::UiSystem>().isPointerOverUI()) {
        return false;
    }
    const engine::Camera* camera = engine::Camera::main(scene());
    engine::RaycastHit hit;
    if (camera == nullptr ||
        !engine::Physics::raycast(scene(), camera->screenPointToRay(input.pointerPosition()), INFINITY,
                                  engine::Physics::allLayers, hit, engine::QueryTriggers::Include)) {
        return false;
    }
    const engine::Transform& touched = hit.gameObject->transform();
    // The ray may hit the spot itself or an object below it in the hierarchy, such as the variant
    // on show; both count as the spot.
    return &touched == &transform() || touched.isChildOf(transform());
}

void ShopObject::update() {
    // The room's own panel covers the spots while it is open.
    if (tappedThisFrame() && !ShopManager::Instance().menuOpen() && !KidRoomManager::Instance().kidRoomOpen) {
        openMenu();
    }
}

void ShopObject::openMenu() {
    // The menu reads its prices and states from currentShopObject, so this spot must be registered
    // before the menu opens.
    updateShop();
    ShopManager::Instance().openMenu(objectType, variantCount());
}

void ShopObject::getSavedStatus() {
    const engine::SettingsStore& store = scene().store();
    // The lists take their length from price, so an index below variantCount() is valid in all of
    // them after a load. A variant with nothing stored is not bought, not in use and on spot -1.
    const auto count = static_cast<std::size_t>(variantCount());
    objectBought.assign(count, 0);
    objectInUse.assign(count, 0);
    objectInUseWhichSpot.assign(count, -1);
    for (std::size_t n = 0; n < count; ++n) {
        const int variant = static_cast<int>(n);
        objectBought[n] = store.GetInt(boughtKey(objectType, variant), 0);
        objectInUse[n] = store.GetInt(inUseKey(objectType, variant), 0);
        objectInUseWhichSpot[n] = store.GetInt(inUseWhichSpotKey(objectType, variant), -1);
    }
}

void ShopObject::updateSpots() {
    getSavedStatus();
    ObjectVisibility::showAll(theObject, false);
    bool shown = false;
    for (std::size_t n = 0; n < theObject.size() && n < objectBought.size(); ++n) {
        // The spot number must match too: a variant placed on spot 1 stays hidden on spot 0 of the
        // same category.
        if (objectBought[n] == 1 && objectInUse[n] == 1 && objectInUseWhichSpot[n] == objectTypeNumber) {
            ObjectVisibility::show(theObject[n], true);
            shown = true;
        }
    }
    // The button marks an empty spot and goes once a variant stands here.
    ObjectVisibility::show(visualButton, !shown);
}

void ShopObject::buyObject(int whichObj, bool useIt) {
    if (whichObj < 0 || whichObj >= variantCount()) {
        return;
    }
    getSavedStatus(); // a spot in a room not shown yet has not loaded its lists
    objectBought[static_cast<std::size_t>(whichObj)] = 1;
    // The flag must be stored before useObject, which reloads the lists and would otherwise drop
    // the purchase from them.
    scene().store().SetInt(boughtKey(objectType, whichObj), 1);
    if (useIt) {
        useObject(whichObj);
    }
    updateShop();
    updateOtherSpots();
}

void ShopObject::useObject(int whichObj) {
    if (whichObj < 0 || whichObj >= variantCount()) {
        return;
    }
    getSavedStatus();
    engine::SettingsStore& store = scene().store();
    // Frees this spot first, so that it never holds two variants. If variant 0 stands here and 2
    // is chosen, 0 goes to in use 0 and spot -1, then 2 gets in use 1 and this spot's number.
    for (std::size_t n = 0; n < objectInUse.size(); ++n) {
        if (objectInUse[n] == 1 && objectInUseWhichSpot[n] == objectTypeNumber) {
            store.SetInt(inUseWhichSpotKey(objectType, static_cast<int>(n)), -1);
            store.SetInt(inUseKey(objectType, static_cast<int>(n)), 0);
        }
    }
    // Written after the loop, which also clears whichObj when it already stands here. A variant
    // has a single spot entry, so placing one that stands elsewhere moves it.
    store.SetInt(inUseKey(objectType, whichObj), 1);
    store.SetInt(inUseWhichSpotKey(objectType, whichObj), objectTypeNumber);
    updateSpots();
    updateOtherSpots();
}

void ShopObject::updateShop() {
    ShopManager::Instance().currentShopObject = *this;
}

void ShopObject::updateOtherSpots() {
    // The spot a variant was moved from has to reload to hide it and bring its button back.
    // Calling updateSpots, which refreshes one spot only, keeps this from recursing.
    for (ShopObject* spot : scene().findObjectsOfType<ShopObject>(true)) {
        if (spot != this) {
            spot->updateSpots();
        }
    }
}

} // namespace game
