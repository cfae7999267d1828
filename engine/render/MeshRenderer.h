#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class Mesh;

// Draws a mesh with a list of materials: sub-mesh i with material i. Sub-meshes without a material
// (or with an empty slot) are not drawn; extra materials are ignored. A model made of several
// primitives is several objects, each with its own renderer.
//
// The list holds shared materials until materials() or material() is read: then the renderer swaps
// each slot for a copy of its own (once; later reads return the same copies), so changing what they
// return never touches other renderers.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material = nullptr);

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    // The list as drawn.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    // Slot 0, or null when the list is empty.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces one slot; an index outside the list changes nothing and logs.
    void setSharedMaterial(int index, std::shared_ptr<Material> material);

    // The renderer's own copies, made on first access.
    std::vector<std::shared_ptr<Material>> materials();
    // The renderer's own copy of slot 0; null (with a log line) when the list is empty.
    std::shared_ptr<Material> material();
    // Replaces the list. Entries that are already this renderer's copies stay its own; any other
    // entry is shared and gets copied on the next materials() read.
    void setMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The material sub-mesh `subMesh` draws with, or null when it is not drawn.
    const Material* materialForSubMesh(std::size_t subMesh) const;
    // The mesh's bounds carried into the world, as an axis-aligned box.
    Bounds worldBounds() const;

    bool castShadows = true;
    bool receiveShadows = true;

    void onEnable() override;
    void onDisable() override;

private:
    void ownSlot(std::size_t index);
    bool isOwnCopy(const std::shared_ptr<Material>& material) const;

    std::shared_ptr<const Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_; // per slot: the material is this renderer's copy
};

} // namespace engine
