#include "game/minigames/inactive/catch/CatchKid.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/minigames/inactive/catch/CatchManager.h"
#include "game/minigames/inactive/catch/CatchOtherKid.h"

namespace game {

void CatchKid::onTriggerEnter(engine::Collider& other) {
    CatchManager& manager = CatchManager::Instance();
    engine::GameObject& touched = other.gameObject();
    if (touched.compareTag("KidCatch")) {
        auto* kid = touched.getComponent<CatchOtherKid>();
        if (kid != nullptr && !kid->caught) {
            manager.kidCaught(kid->number, touched);
        }
    } else if (touched.compareTag("TeacherCatch") && manager.playing) {
        manager.levelFailed();
    }
}

} // namespace game
