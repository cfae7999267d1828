#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The mini-games' own interface (a percentage, a warning) as one layer, hidden while any screen that
// covers the play (an end-of-level banner or card) is up, so none of it reads through that screen or
// runs into its texts. Checked after every frame's updates, before the frame is drawn.
class PlayInterfaceLayer : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> coveringScreens;

    bool covered() const;

    void awake() override;
    void lateUpdate() override;
};

} // namespace game
