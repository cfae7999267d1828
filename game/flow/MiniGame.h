#pragma once

#include "engine/core/Component.h"

namespace game {

// The contract every mini-game manager keeps with the level loop: prepare an idle play, start it on
// the first tap, and report its end exactly once through MiniGamesManager.
class MiniGame : public engine::Component {
public:
    virtual void prepareMiniGame() = 0;
    virtual void startMiniGame() = 0;
    // Puts a lost play back into an idle, playable state. Mini-games without a second chance of
    // their own simply prepare again.
    virtual void secondChance() { prepareMiniGame(); }
    // Ends a play that no report ended (the level was skipped): the play stops reading the finger.
    virtual void stopMiniGame() {}
};

} // namespace game
