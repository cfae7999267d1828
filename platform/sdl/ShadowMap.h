#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "platform/sdl/Gl.h"

#include <optional>
#include <span>

namespace platform {

// The depth picture of one directional light, seen through an orthographic box that covers the
// camera's view up to the shadow distance and every caster between the light and that view.
class ShadowMap {
public:
    // The part of the camera's view that gets shadows.
    struct View {
        engine::Matrix4x4 cameraToWorld;
        float nearPlane = 0.3F;
        float farPlane = 50.0F;
        float tanHalfWidth = 0.5F;
        float tanHalfHeight = 0.5F;
    };
    struct Fit {
        engine::Matrix4x4 viewProjection; // world to the light's clip space
        float texelWorldSize = 0.0F;      // one shadow-map texel across, in world units
    };

    // The light's box for a map of `size` texels a side. It keeps its size as the camera moves and
    // snaps to whole texels, so shadow edges stay still instead of crawling. Nothing when the view is empty.
    static std::optional<Fit> fit(const View& view, engine::Vector3 lightDirection,
                                  std::span<const engine::Bounds> casters, int size);

    explicit ShadowMap(int resolution);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool valid() const { return framebuffer_ != 0; }
    int resolution() const { return resolution_; }
    // Binds the map for drawing casters into it, depth cleared.
    void begin() const;
    GLuint depthTexture() const { return depth_; }

private:
    int resolution_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
};

} // namespace platform
