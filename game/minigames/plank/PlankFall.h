#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::plank {

class Plank;

// On the volume inside a gap: the train drops here when this gap's plank was laid wrong.
class PlankFall : public engine::Component {
public:
    engine::Ref<Plank> plank;
};

} // namespace game::plank
