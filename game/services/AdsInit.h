#pragma once

#include "engine/core/Component.h"

namespace game {

// Start-up of the remote configuration: on its first frame it aims for 60 frames per second and
// starts QuilloAnalytics' remote values.
class AdsInit : public engine::Component {
public:
    static constexpr int targetFrameRate = 60;

    void start() override;
};

} // namespace game
