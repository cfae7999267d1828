/*
 * Turns the tag of the volume this trigger enters into a perfect, great or good call on the linked
 * plank.
 */
#include "game/minigames/plank/PlankPerfect.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/minigames/plank/Plank.h"

namespace game::plank {

void PlankPerfect::onTriggerEnter(engine::Collider& other) {
    Plank* target = plank.get();
    // With no plank linked there is nothing to judge, so the contact is ignored.
    if (target == nullptr) {
        return;
    }
    const engine::GameObject& volume = other.gameObject();
    if (volume.compareTag("PlankPerfect")) {
        target->perfectPlank(gameObject());
    }
    if (volume.compareTag("PlankGreat")) {
        target->greakPlank(gameObject());
    }
    if (volume.compareTag("PlankGood")) {
        target->goodPlank(gameObject());
    }
}

} // namespace game::plank
