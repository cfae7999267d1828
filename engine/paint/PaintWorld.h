#pragma once

#include "engine/core/SceneSystem.h"

#include <vector>

namespace engine {

class PaintableTexture;
struct PaintCommand;

// The enabled paintable textures of a scene. Hits reach every one whose mesh the brush touches; the
// stamps queued during a frame are applied in its after-update, after the components' own.
class PaintWorld : public SceneSystem {
public:
    explicit PaintWorld(Scene& scene) : SceneSystem(scene, SystemOrder::Paint) {}

    const std::vector<PaintableTexture*>& textures() const { return textures_; }
    // Queues the stamp on every paintable texture whose world bounds the brush's sphere reaches.
    void submit(const PaintCommand& command);

    // Called by the textures themselves from onEnable and onDisable.
    void add(PaintableTexture& texture);
    void remove(PaintableTexture& texture);

    void onLateUpdate(float dt) override;

private:
    std::vector<PaintableTexture*> textures_;
};

} // namespace engine
