/*
 * Plays every confetti effect linked to the finish volume, passing over references that are empty.
 */
#include "game/minigames/plank/PlankFinishLine.h"

#include "engine/render/ParticleSystem.h"

namespace game::plank {

void PlankFinishLine::confettis() {
    for (const auto& confetti : confettiExplosion) {
        if (confetti) {
            confetti->play();
        }
    }
}

} // namespace game::plank
