/*
 * Each frame it checks its object's particle system and destroys the object when that is missing
 * or finished.
 */
#include "game/kit/OneShotEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void OneShotEffect::update() {
    const auto* effect = gameObject().getComponent<engine::ParticleSystem>();
    if (effect == nullptr || !effect->isAlive()) {
        scene().destroy(gameObject());
    }
}

} // namespace game
