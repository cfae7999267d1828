#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game::plank {

// On the finish volume: its confetti bursts when the train rolls through.
class PlankFinishLine : public engine::Component {
public:
    void confettis();

    std::vector<engine::Ref<engine::ParticleSystem>> confettiExplosion;
};

} // namespace game::plank
