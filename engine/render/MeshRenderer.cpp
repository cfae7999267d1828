/*
 * Pairs a mesh with a list of materials and adds itself to the scene's RenderWorld while enabled.
 * Two parallel lists carry the state: the materials and a flag per slot marking this renderer's
 * own copies. Reading through material() or materials() turns shared slots into copies, whereas
 * sharedMaterial() and materialForSubMesh() return what is there without copying.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"

#include <array>
#include <cmath>
#include <string>

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    // A null material leaves the list empty instead of adding an empty slot; going through
    // setMaterials() keeps both lists the same length.
    if (material) {
        setMaterials({std::move(material)});
    }
}

void MeshRenderer::onEnable() {
    scene().system<RenderWorld>().add(*this);
}

void MeshRenderer::onDisable() {
    scene().system<RenderWorld>().remove(*this);
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::setSharedMaterial(int index, std::shared_ptr<Material> material) {
    if (index < 0 || static_cast<std::size_t>(index) >= materials_.size()) {
        Log::line("renderer '" + gameObject().name() + "': no material slot " + std::to_string(index) +
                  " of " + std::to_string(materials_.size()));
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    // Must come before the move, which empties `material`, and before the slot it may match is
    // overwritten.
    ownCopy_[slot] = isOwnCopy(material);
    materials_[slot] = std::move(material);
}

bool MeshRenderer::isOwnCopy(const std::shared_ptr<Material>& material) const {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (ownCopy_[i] && materials_[i] == material) {
            return true;
        }
    }
    return false;
}

void MeshRenderer::ownSlot(std::size_t index) {
    // Empty slots stay empty. Copies are made per slot, so one shared material in two slots
    // becomes two separate copies.
    if (!ownCopy_[index] && materials_[index]) {
        materials_[index] = materials_[index]->instantiate();
        ownCopy_[index] = true;
    }
}

std::vector<std::shared_ptr<Material>> MeshRenderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        ownSlot(i);
    }
    return materials_;
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (materials_.empty()) {
        Log::line("renderer '" + gameObject().name() + "': has no material to copy");
        return nullptr;
    }
    ownSlot(0);
    return materials_.front();
}

void MeshRenderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // Ownership is looked up in the old list, so the flags must be complete before it is replaced.
    // With own copy A and shared B, going from {A, B} to {B, A} gives flags {false, true}.
    std::vector<bool> own(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        own[i] = materials[i] && isOwnCopy(materials[i]);
    }
    materials_ = std::move(materials);
    ownCopy_ = std::move(own);
}

const Material* MeshRenderer::materialForSubMesh(std::size_t subMesh) const {
    return subMesh < materials_.size() ? materials_[subMesh].get() : nullptr;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh_) {
        return {transform().position(), Vector3::zero()};
    }
    const Bounds& local = mesh_->bounds();
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    const Vector3 centre = toWorld.multiplyPoint3x4(local.center);
    // Each world half-extent is the sum of the local extents along that axis, by magnitude.
    const std::array<Vector3, 3> axes{toWorld.multiplyVector({local.extents.x, 0.0F, 0.0F}),
                                      toWorld.multiplyVector({0.0F, local.extents.y, 0.0F}),
                                      toWorld.multiplyVector({0.0F, 0.0F, local.extents.z})};
    // Without magnitudes, opposite signs would cancel. A unit box turned 45 degrees about y sums
    // 0.354 + 0.354 on x and z, giving extents of about (0.707, 0.5, 0.707).
    Vector3 extents;
    for (const Vector3& a : axes) {
        extents += Vector3{std::abs(a.x), std::abs(a.y), std::abs(a.z)};
    }
    return {centre, extents};
}

} // namespace engine
