#pragma once

namespace game {

// What a rewarded video came to, as told to the ad gateway's result listener.
enum class RewardAdResult {
    Skipped = 0,
    Reward = 1,
    Failed = 2,
};

} // namespace game
