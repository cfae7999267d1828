#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::plank {

class Plank;

// On the tip of a laid plank: the judgement volume it lands in is reported to its plank.
class PlankPerfect : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    engine::Ref<Plank> plank;
};

} // namespace game::plank
