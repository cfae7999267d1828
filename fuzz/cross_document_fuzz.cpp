#include "game/services/GameList.h"
#include "game/services/TrackingAddress.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Feeds arbitrary server text to the cross-promotion document reader, and every tracking format it
// yields to the address builder, as a download would.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto list = game::GameList::parse(text);
    if (list) {
        for (const game::GameData& game : list->gameData) {
            const auto result = game::TrackingAddress::build(game.clickTrackerURL, "com.recess.game", text);
            if (!result.address.empty() && result.address.size() > game::TrackingAddress::maximumLength) {
                __builtin_trap();
            }
        }
    }
    // Raw text as a format too: the builder must refuse or bound anything.
    game::TrackingAddress::build(text, "com.recess.game", "label");
    return 0;
}
