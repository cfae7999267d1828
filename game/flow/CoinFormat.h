#pragma once

#include <string>

namespace game {

// The texts of coin amounts: the short format of the small counters, the price format of price and reward
// labels, and the full format of the large counters. Always English number format (comma groups
// thousands, point before decimals), whatever the device locale.
class CoinFormat {
public:
    // "999", "1,000", "12.9K", "1.23M", "24.95B"; below 1,000 a whole number without separators.
    static std::string displayCoins(float number);
    // As displayCoins, but one decimal from 10^10 to 10^15: "25B" where the counter shows "24.95B".
    static std::string displayPrice(float number);
    // "12.50" below 1,000, else a whole number with separators: "1,234,568".
    static std::string displayCoinsBig(double number);
};

} // namespace game
