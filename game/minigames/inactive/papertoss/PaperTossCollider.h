#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

namespace papertoss {
class PaperToss;
}

// On a ball: the bin's inside counts it in (once), the key over the bin is caught on the way (once),
// and its first bump gives a light pulse.
class PaperTossCollider : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<papertoss::PaperToss> paperToss;
    int collisions = 0;
    bool gotKey = false;

private:
    void enterBasket();
    void catchKey(engine::GameObject& key);
};

} // namespace game
