#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/paint/ChannelCounts.h"
#include "engine/paint/PaintCommand.h"
#include "engine/paint/PaintSurface.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class MeshRenderer;
class Texture;

// A texture painted on the mesh of the MeshRenderer on the same object: it becomes the main texture
// of that renderer's own copy of material `materialIndex` and is painted on the triangles of the
// sub-mesh drawn with it, through their texture coordinates. Stamps queue up and are applied in the
// frame's after-update, lowest priority first; the texels they change update the channel counts, so
// reading them never scans the texture.
class PaintableTexture : public Component {
public:
    explicit PaintableTexture(int width = 512, int height = 512, Color32 clearColor = {0, 0, 0, 0},
                              int materialIndex = 0);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int materialIndex() const { return materialIndex_; }

    // Queues one stamp for this frame's after-update.
    void submit(const PaintCommand& command);
    // Every texel at once; counts again.
    void clear(Color32 color);
    // As of the last after-update (or clear). Changes made to the texture other than by painting are
    // found there and counted again.
    const ChannelCounts& counts() const { return counts_; }
    // Where the painted mesh lies; nothing to paint without a renderer and mesh.
    Bounds worldBounds() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PaintWorld;

    struct SavedTexel {
        std::uint32_t index = 0;
        Color32 color;
    };

    // Takes back last frame's preview, then applies the queued stamps.
    void applyPending();
    void restorePreview();
    void stamp(const PaintCommand& command);

    std::shared_ptr<Texture> texture_;
    int materialIndex_;
    Ref<MeshRenderer> renderer_;
    PaintSurface surface_;
    std::vector<PaintCommand> pending_;
    std::vector<SavedTexel> preview_; // texels a preview changed, before the change, in order
    ChannelCounts counts_;
    std::uint64_t countedVersion_ = 0; // the texture's version counts_ describes
};

} // namespace engine
