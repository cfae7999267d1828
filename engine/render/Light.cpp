/*
 * Enters lights into the scene's RenderWorld while they are enabled, so main() needs only the
 * front of that list and disabled lights drop out.
 */
#include "engine/render/Light.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Light* Light::main(Scene& scene) {
    const auto& lights = scene.system<RenderWorld>().lights();
    return lights.empty() ? nullptr : lights.front();
}

Vector3 Light::direction() const {
    return transform().forward().normalized();
}

void Light::onEnable() {
    scene().system<RenderWorld>().add(*this);
}

void Light::onDisable() {
    scene().system<RenderWorld>().remove(*this);
}

} // namespace engine
