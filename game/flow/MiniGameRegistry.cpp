/*
 * Keeps the scene's mini-games in a fixed array indexed by id, filled through add and read by
 * everything else. Lookups by id go through played, which turns an unknown id into Railvex, so
 * callers can pass a raw id without checking it. Lookups by text return nothing when no entry
 * matches.
 */
#include "game/flow/MiniGameRegistry.h"

#include "engine/log/Log.h"
#include "game/common/SceneInstance.h"
#include "game/flow/MiniGame.h"

#include <charconv>
#include <utility>

namespace game {

MiniGameRegistry& MiniGameRegistry::Instance() {
    return sceneInstance<MiniGameRegistry>("MiniGameRegistry");
}

// The range tests come first, so the array is never indexed with a bad id. On a duplicate the
// earlier entry stays.
void MiniGameRegistry::add(MiniGameEntry entry) {
    if (entry.id < 0 || entry.id >= miniGameSlots || entries_[static_cast<std::size_t>(entry.id)]) {
        engine::Log::line("mini-game " + entry.name + " not registered: id " + std::to_string(entry.id) +
                          " is outside 0.." + std::to_string(miniGameSlots - 1) + " or taken");
        return;
    }
    const auto slot = static_cast<std::size_t>(entry.id);
    entries_[slot] = std::move(entry);
}

bool MiniGameRegistry::has(int id) const {
    return id >= 0 && id < miniGameSlots && entries_[static_cast<std::size_t>(id)].has_value();
}

int MiniGameRegistry::played(int id) const {
    return has(id) ? id : Railvex;
}

// The empty entry is returned only when Railvex itself is unregistered; its manager is null, so
// callers of manager must test the pointer.
const MiniGameEntry& MiniGameRegistry::entry(int id) const {
    static const MiniGameEntry none;
    const auto& slot = entries_[static_cast<std::size_t>(played(id))];
    return slot ? *slot : none;
}

MiniGame* MiniGameRegistry::manager(int id) const {
    return entry(id).manager.get();
}

// A number counts only if it fills the whole text: "3" is tried as an id, "3x" only as a name.
std::optional<int> MiniGameRegistry::find(std::string_view nameOrId) const {
    int id = -1;
    const auto [end, error] = std::from_chars(nameOrId.data(), nameOrId.data() + nameOrId.size(), id);
    if (error == std::errc() && end == nameOrId.data() + nameOrId.size() && has(id)) {
        return id;
    }
    for (const MiniGameEntry* e : entries()) {
        if (e->name == nameOrId) {
            return e->id;
        }
    }
    return std::nullopt;
}

// The pointers lead into the registry's own array, in ascending id order.
std::vector<const MiniGameEntry*> MiniGameRegistry::entries() const {
    std::vector<const MiniGameEntry*> found;
    for (const auto& slot : entries_) {
        if (slot) {
            found.push_back(&*slot);
        }
    }
    return found;
}

} // namespace game
