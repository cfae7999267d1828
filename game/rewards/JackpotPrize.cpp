/*
 * Hides the window's symbols, then shows one, taken from the symbols Jackpot has drawn or picked
 * at random; Jackpot must therefore fill its prizes before calling changePrize.
 */
#include "game/rewards/JackpotPrize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/rewards/Jackpot.h"

namespace game {

void JackpotPrize::changePrize() {
    for (const auto& symbol : prizes) {
        if (symbol) {
            symbol->setActive(false);
        }
    }
    const std::vector<int>& reels = Jackpot::Instance().prizes;
    // A result window whose number has no matching reel falls back to a random symbol.
    const bool result = prize && number >= 0 && number < static_cast<int>(reels.size());
    const int symbol = result ? reels[static_cast<std::size_t>(number)]
                              : scene().random().range(0, static_cast<int>(prizes.size()));
    if (symbol >= 0 && symbol < static_cast<int>(prizes.size()) && prizes[static_cast<std::size_t>(symbol)]) {
        prizes[static_cast<std::size_t>(symbol)]->setActive(true);
    }
}

} // namespace game
