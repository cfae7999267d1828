/*
 * Switches a list of objects on or off together, skipping references that are empty.
 */
#include "game/kit/ShownWithSet.h"

#include "engine/core/GameObject.h"

namespace game {

void ShownWithSet::showAll(bool shown) {
    for (const auto& companion : companions) {
        if (companion) {
            companion->setActive(shown);
        }
    }
}

} // namespace game
