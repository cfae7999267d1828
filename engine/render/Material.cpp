/*
 * Creates, copies and blends materials that renderers hold through shared pointers.
 */
#include "engine/render/Material.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {
Vector2 lerpVector(Vector2 a, Vector2 b, float t) {
    // Clamped here because the vector arithmetic itself would extrapolate for t outside 0..1.
    return a + (b - a) * Mathf::clamp01(t);
}
} // namespace

std::shared_ptr<Material> Material::create(std::string name, Color color) {
    return std::make_shared<Material>(std::move(name), color);
}

std::shared_ptr<Material> Material::instantiate() const {
    // The copy constructor copies the texture pointer, so both materials share one texture while
    // colour and placement become independent.
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

void Material::lerp(const Material& from, const Material& to, float t) {
    color = Color::lerp(from.color, to.color, t);
    mainTextureOffset = lerpVector(from.mainTextureOffset, to.mainTextureOffset, t);
    mainTextureScale = lerpVector(from.mainTextureScale, to.mainTextureScale, t);
}

} // namespace engine
