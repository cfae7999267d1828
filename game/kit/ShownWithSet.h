#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

// On a mini-game's set: objects that live elsewhere (a console riding on the camera) are shown and
// hidden with the set, so they never appear over another mini-game or the shop.
class ShownWithSet : public engine::Component {
public:
    void onEnable() override { showAll(true); }
    void onDisable() override { showAll(false); }

    std::vector<engine::Ref<engine::GameObject>> companions;

private:
    void showAll(bool shown);
};

} // namespace game
