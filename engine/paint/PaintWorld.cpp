/*
 * Passes each paint hit to the registered textures whose bounds its sphere touches, then once per
 * frame has every registered texture apply its queue.
 */
#include "engine/paint/PaintWorld.h"

#include "engine/paint/PaintableTexture.h"

#include <algorithm>

namespace engine {

namespace {
bool reaches(const Bounds& bounds, Vector3 centre, float radius) {
    // Clamping the centre into the box gives the box point nearest to it, or the centre itself
    // when it lies inside. Touching counts: with the centre 2 from a face and radius 2, 4 <= 4
    // passes.
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    const Vector3 nearest{std::clamp(centre.x, lo.x, hi.x), std::clamp(centre.y, lo.y, hi.y),
                          std::clamp(centre.z, lo.z, hi.z)};
    return (nearest - centre).sqrMagnitude() <= radius * radius;
}
} // namespace

void PaintWorld::submit(const PaintCommand& command) {
    for (PaintableTexture* texture : textures_) {
        if (reaches(texture->worldBounds(), command.centre, command.brush.radius)) {
            texture->submit(command);
        }
    }
}

void PaintWorld::add(PaintableTexture& texture) {
    // A texture listed twice would get each stamp twice.
    if (std::find(textures_.begin(), textures_.end(), &texture) == textures_.end()) {
        textures_.push_back(&texture);
    }
}

void PaintWorld::remove(PaintableTexture& texture) {
    std::erase(textures_, &texture);
}

void PaintWorld::onLateUpdate(float /*dt*/) {
    for (PaintableTexture* texture : textures_) {
        texture->applyPending();
    }
}

} // namespace engine
