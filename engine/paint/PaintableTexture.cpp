/*
 * Queues paint stamps and turns them into texel writes once per frame, keeping the channel counts
 * in step with the texture. applyPending drives this: it takes back the last preview, recounts if
 * something else wrote to the texture, places the surface, sorts the queue and stamps each
 * command. Queued commands live until the end of applyPending, saved preview texels until the next
 * one or a clear. The counted version must be read after the last write here, because a different
 * version is taken as a change from outside.
 */
#include "engine/paint/PaintableTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/paint/PaintWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {
// Moves at least one step while strength is above zero, so repeated soft stamps reach the colour.
std::uint8_t towards(std::uint8_t from, std::uint8_t to, float strength) {
    const int gap = static_cast<int>(to) - static_cast<int>(from);
    // Rounding up makes a gap of 3 at strength 0.1 move by 1, and the cap at the gap stops a
    // strength above 1 from overshooting. From 200 to 100 at 0.25 the step is 25, giving 175.
    const int step =
        std::min(std::abs(gap), static_cast<int>(std::ceil(static_cast<float>(std::abs(gap)) * strength)));
    return static_cast<std::uint8_t>(from + (gap < 0 ? -step : step));
}

Color32 towards(Color32 from, Color32 to, float strength) {
    return {towards(from.r, to.r, strength), towards(from.g, to.g, strength), towards(from.b, to.b, strength),
            towards(from.a, to.a, strength)};
}
} // namespace

PaintableTexture::PaintableTexture(int width, int height, Color32 clearColor, int materialIndex)
    : texture_(Texture::create(width, height, clearColor)), materialIndex_(materialIndex),
      counts_(ChannelCounts::of(*texture_)), countedVersion_(texture_->version()) {
    // Strokes that reach an edge must not bleed into the opposite one.
    texture_->wrapMode = Texture::WrapMode::Clamp;
}

void PaintableTexture::awake() {
    renderer_ = gameObject().getComponent<MeshRenderer>();
    // The component lives on without a renderer, but applyPending then drops its stamps unpainted.
    if (!renderer_) {
        Log::line("paintable texture on '" + gameObject().name() + "': no mesh renderer to paint on");
        return;
    }
    auto materials = renderer_->materials();
    // The null test comes last because it indexes the list, which is valid only once the range
    // tests have passed.
    if (materialIndex_ < 0 || static_cast<std::size_t>(materialIndex_) >= materials.size() ||
        !materials[static_cast<std::size_t>(materialIndex_)]) {
        Log::line("paintable texture on '" + gameObject().name() + "': no material " +
                  std::to_string(materialIndex_) + " to carry it");
        return;
    }
    materials[static_cast<std::size_t>(materialIndex_)]->mainTexture = texture_;
}

void PaintableTexture::onEnable() {
    // Only registered textures have their queue applied, so stamps submitted directly while
    // disabled wait until it is enabled again.
    scene().system<PaintWorld>().add(*this);
}

void PaintableTexture::onDisable() {
    scene().system<PaintWorld>().remove(*this);
}

void PaintableTexture::submit(const PaintCommand& command) {
    pending_.push_back(command);
}

void PaintableTexture::clear(Color32 color) {
    // Saved texels are dropped rather than restored, or the next frame would write old colours
    // over the fill. Queued stamps stay and land on the cleared texture.
    preview_.clear();
    texture_->fill(color);
    counts_ = ChannelCounts::of(*texture_);
    countedVersion_ = texture_->version();
}

Bounds PaintableTexture::worldBounds() const {
    return renderer_ && renderer_->mesh() ? renderer_->worldBounds() : Bounds{transform().position(), {}};
}

void PaintableTexture::applyPending() {
    // Compared before restorePreview, whose own writes could otherwise pass for an outside change.
    const bool changedElsewhere = countedVersion_ != texture_->version();
    restorePreview();
    // Counting waits until the preview is gone, because the counts describe real paint only.
    if (changedElsewhere) {
        counts_ = ChannelCounts::of(*texture_);
    }
    // One placement serves the whole batch. The material index doubles as the sub-mesh index.
    if (!pending_.empty() && renderer_ && renderer_->mesh()) {
        surface_.place(*renderer_->mesh(), static_cast<std::size_t>(materialIndex_),
                       transform().localToWorldMatrix(), texture_->width(), texture_->height());
        // Real stamps first, by priority; previews go on top so the next frame can take them back.
        std::stable_sort(pending_.begin(), pending_.end(), [](const PaintCommand& a, const PaintCommand& b) {
            // When the flags differ, a comes first exactly if b is the preview, whatever the
            // priorities. Equal priorities keep the order of submission because the sort is
            // stable.
            return a.preview != b.preview ? b.preview : a.priority < b.priority;
        });
        for (const PaintCommand& command : pending_) {
            stamp(command);
        }
    }
    // Emptied even when there was no mesh to paint, so stamps do not pile up.
    pending_.clear();
    countedVersion_ = texture_->version();
}

void PaintableTexture::restorePreview() {
    const int width = texture_->width();
    // Runs backwards because overlapping previews save a texel more than once. If one turned A
    // into B and the next B into C, undoing the last first ends at A; going forwards would end at
    // B.
    for (auto saved = preview_.rbegin(); saved != preview_.rend(); ++saved) {
        // Reverses y × width + x: in a texture 512 wide, index 1030 is column 6, row 2.
        const auto index = static_cast<int>(saved->index);
        texture_->setPixel(index % width, index / width, saved->color);
    }
    preview_.clear();
}

void PaintableTexture::stamp(const PaintCommand& command) {
    const PaintBrush& brush = command.brush;
    const auto& texels =
        surface_.texelsInside({command.centre, brush.radius, command.forward, brush.maximumAngle});
    // Clamped so that pressure can weaken the brush but never strengthen it.
    const float pressure = Mathf::clamp01(command.pressure);
    const auto pixels = texture_->pixels();
    const int width = texture_->width();
    for (const PaintSurface::TexelHit& texel : texels) {
        const float strength = brush.strength(texel.distance) * pressure;
        const Color32 before = pixels[texel.index];
        const Color32 after = strength > 0.0F ? towards(before, brush.color, strength) : before;
        // Texels that keep their colour need no write, count or saved entry.
        if (after == before) {
            continue;
        }
        // A preview saves the old colour for restorePreview and leaves the counts alone; a real
        // stamp moves the texel from its old colour to the new one in the counts.
        if (command.preview) {
            preview_.push_back({texel.index, before});
        } else {
            counts_.replace(before, after);
        }
        const auto index = static_cast<int>(texel.index);
        texture_->setPixel(index % width, index / width, after);
    }
}

} // namespace engine
