/*
 * Shows either the modern or the classic rail objects, following the line style the manager chose
 * for the current scenery, and skips empty references in both lists.
 */
#include "game/minigames/traintaxi/TrainTaxiRailLines.h"

#include "engine/core/GameObject.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"

namespace game {

namespace {
void showAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
    for (const auto& object : objects) {
        if (object) {
            object->setActive(show);
        }
    }
}
} // namespace

void TrainTaxiRailLines::updateLines() {
    const bool modern = TrainTaxiManager::Instance().isCurrentLineModern;
    showAll(modernLines, modern);
    showAll(railLines, !modern);
}

} // namespace game
