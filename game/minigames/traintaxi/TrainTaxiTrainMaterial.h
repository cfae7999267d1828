#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// A painted part of the locomotive or of a wagon: the slots named here take the set's train colours.
class TrainTaxiTrainMaterial : public engine::Component {
public:
    static constexpr int noSlot = -1;

    void onEnable() override { updateMaterial(); }
    void updateMaterial();

    engine::Ref<engine::MeshRenderer> rend;
    int trainMainColorNumber = 0;
    int trainSecondColorNumber = noSlot;
    bool wagon = false;
};

} // namespace game
