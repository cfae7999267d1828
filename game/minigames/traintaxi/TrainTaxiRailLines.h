#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

// The two looks of one rail line: a flat modern band or classic rails on sleepers.
class TrainTaxiRailLines : public engine::Component {
public:
    void onEnable() override { updateLines(); }
    // Shows the style the active scenery set asks for.
    void updateLines();

    std::vector<engine::Ref<engine::GameObject>> modernLines;
    std::vector<engine::Ref<engine::GameObject>> railLines;
};

} // namespace game
