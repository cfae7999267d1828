#pragma once

#include "engine/core/Component.h"
#include "game/flow/MiniGameEntry.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// The mini-games of this scene by id. An id without an entry is played, and shown, as mini-game 0.
class MiniGameRegistry : public engine::Component {
public:
    static MiniGameRegistry& Instance();

    // An id outside 0..8, or one already taken, is logged and left out.
    void add(MiniGameEntry entry);
    bool has(int id) const;
    // The id itself when it has an entry, else mini-game 0.
    int played(int id) const;
    const MiniGameEntry& entry(int id) const;
    MiniGame* manager(int id) const;
    // A registered mini-game by folder name or by id in decimal.
    std::optional<int> find(std::string_view nameOrId) const;
    std::vector<const MiniGameEntry*> entries() const;

private:
    std::array<std::optional<MiniGameEntry>, miniGameSlots> entries_;
};

} // namespace game
