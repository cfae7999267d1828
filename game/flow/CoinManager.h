#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// The coin balance in the store, the counters that count towards it, and the coin formats.
class CoinManager : public engine::Component {
public:
    CoinManager();
    static CoinManager& Instance();

    void awake() override;
    void fixedUpdate() override;

    // Adds a positive or negative amount; never refuses (callers check what they can afford).
    void addCoins(float add);
    void coinsToDisplayDelay();

    static std::string displayCoins(float number);
    static std::string displayPrice(float number);
    static std::string displayCoinsBig(double number);

    float coins = 0.0F;
    float storedCoins = 0.0F;
    float coinsToDisplayFloat = 0.0F;
    double coinsToDisplay = 0.0;
    float refVelocity = 0.0F;
    float smoothCoinsTime = 1.0F;
    float timerSecond = 0.0F;
    float coinsToAddSecond = 0.0F;
    std::vector<engine::Ref<engine::Text>> coinsText;
    std::vector<engine::Ref<engine::Text>> coinsTextBig;
    engine::Ref<engine::GameObject> coinObject;

private:
    std::string balanceKey() const;
};

} // namespace game
