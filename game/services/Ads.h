#pragma once

#include "engine/core/Component.h"

namespace game {

// Start-up object of the progression-analytics and social services. The social service only records
// app activations: one at start and one each time the app comes back from a pause.
//
// The game has a single scene, so there is no boot scene for this object to leave.
class Ads : public engine::Component {
public:
    void awake() override;
    // The platform calls this when the app is paused (true) and resumed (false).
    void onApplicationPause(bool paused);

private:
    void activateApp();

    bool socialReady = false;
    bool socialStarting = false;
};

} // namespace game
