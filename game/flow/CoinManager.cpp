/*
 * Keeps a coin balance per world in the settings store and lets the on-screen counters glide
 * towards it. addCoins saves the new balance at once but leaves coins, the target of the glide, at
 * the old amount until coinsToDisplayDelay runs a second later. fixedUpdate writes the texts,
 * moves the displayed value towards coins and once a second books coinsToAddSecond through the
 * same addCoins.
 */
#include "game/flow/CoinManager.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"
#include "game/flow/CoinFormat.h"

#include <cmath>

namespace game {

CoinManager::CoinManager() {
    defineOperation("coinsToDisplayDelay", &CoinManager::coinsToDisplayDelay);
}

CoinManager& CoinManager::Instance() {
    return sceneInstance<CoinManager>("CoinManager");
}

std::string CoinManager::balanceKey() const {
    return "coins" + std::to_string(scene().store().GetInt("currentWorld", 0));
}

void CoinManager::awake() {
    auto& store = scene().store();
    coins = store.GetFloat(balanceKey(), 0.0F);
    const bool broken = std::isnan(coins);
    engine::Log::line(std::string("is nan ") + (broken ? "True" : "False"));
    if (broken) {
        // A stored NaN has to be replaced, since any sum with it is NaN again and addCoins gives
        // up on such a balance.
        store.SetFloat(balanceKey(), 0.0F);
        coins = 0.0F;
    }
    storedCoins = coins;
    coinsToDisplayFloat = coins;
    coinsToDisplay = coins;
}

void CoinManager::addCoins(float add) {
    auto& store = scene().store();
    const std::string key = balanceKey();
    // With 100 stored and 50 added, the store and storedCoins hold 150 while coins stays 100 until
    // the delayed call.
    coins = store.GetFloat(key, 0.0F);
    storedCoins = coins;
    if (!std::isnan(add) && !std::isnan(coins)) {
        storedCoins += add;
    }
    if (std::isnan(coins)) {
        return;
    }
    store.SetFloat(key, storedCoins);
    // Spending first snaps the counters to the balance before the purchase, so the glide down
    // starts from the true amount.
    if (add < 0.0F) {
        coinsToDisplayFloat = coins;
        coinsToDisplay = coins;
    }
    invoke("coinsToDisplayDelay", 1.0F);
}

void CoinManager::coinsToDisplayDelay() {
    coins = storedCoins;
}

void CoinManager::fixedUpdate() {
    for (auto& text : coinsText) {
        if (text) {
            text->setText(displayCoins(coinsToDisplayFloat));
        }
    }
    for (auto& text : coinsTextBig) {
        if (text) {
            text->setText(displayCoinsBig(coinsToDisplay));
        }
    }
    const float dt = scene().clock().deltaTime();
    coinsToDisplayFloat =
        engine::Mathf::smoothDamp(coinsToDisplayFloat, coins, refVelocity, smoothCoinsTime, dt);
    coinsToDisplay = coinsToDisplayFloat;
    timerSecond += dt;
    if (timerSecond >= 1.0F) {
        timerSecond = 0.0F;
        addCoins(coinsToAddSecond);
    }
}

std::string CoinManager::displayCoins(float number) {
    return CoinFormat::displayCoins(number);
}

std::string CoinManager::displayPrice(float number) {
    return CoinFormat::displayPrice(number);
}

std::string CoinManager::displayCoinsBig(double number) {
    return CoinFormat::displayCoinsBig(number);
}

} // namespace game
