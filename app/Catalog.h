#pragma once

#include <string>

namespace app {

// What the game offers, for tools that read a run's data and need the names and prices behind the
// numbers: the mini-games by id and each kid room's unlock price and decoration prices.
class Catalog {
public:
    static std::string json();
};

} // namespace app
