#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// How a surface looks: colour times main texture (sampled at uv × scale + offset), lit by the
// scene's light unless unlit, blended when transparent. Materials are shared between renderers
// through std::shared_ptr<Material>, so a change shows on every renderer that uses the material;
// MeshRenderer::materials() gives a renderer copies of its own.
class Material {
public:
    explicit Material(std::string materialName = "Material", Color materialColor = Color::white())
        : name(std::move(materialName)), color(materialColor) {}
    static std::shared_ptr<Material> create(std::string name = "Material", Color color = Color::white());

    // A copy with its own identity, named after this one.
    std::shared_ptr<Material> instantiate() const;
    // Colour and texture placement interpolated between two materials (t clamped to 0..1); the
    // texture and the flags stay this material's own.
    void lerp(const Material& from, const Material& to, float t);

    std::string name;
    Color color;
    std::shared_ptr<Texture> mainTexture; // none: plain colour
    Vector2 mainTextureOffset{0.0F, 0.0F};
    Vector2 mainTextureScale{1.0F, 1.0F};
    bool unlit = false;
    bool transparent = false; // drawn after opaque surfaces with alpha blending
};

} // namespace engine
