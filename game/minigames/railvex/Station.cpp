/*
 * Hands the station's own object to the manager on waking.
 */
#include "game/minigames/railvex/Station.h"

#include "game/minigames/railvex/RailvexManager.h"

namespace game {

void Station::awake() {
    RailvexManager::Instance().updateEndPoint(gameObject());
}

} // namespace game
