#pragma once

#include <functional>

namespace game {

// Where the screen flow reaches the reward features, wired by the scene builder (the features sit
// above the flow and are not known to it). An empty hook is a feature the scene left out.
struct RewardHooks {
    std::function<void()> openChestMenu;
    // A completed (false) or skipped (true) level; true when the small chest room is due.
    std::function<bool(bool skipLevel)> smallChestWinFill;
    std::function<void()> oneTimeOfferWinFill;
    std::function<void()> boxWinFill;
    std::function<void()> watchAndGet;
    std::function<void()> watchAndGetJackpot;
    std::function<void(bool open)> jackpotOpened;
};

} // namespace game
