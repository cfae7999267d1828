#pragma once

#include <string_view>

namespace platform {

// How much the renderer spends per frame. A software rasteriser pays for every sample and shadow
// texel on the CPU, so it gets neither multisampling nor the large shadow map; a GPU gets both.
struct RenderQuality {
    int samples = 0;          // multisampling of the frame; 0 draws straight into the window
    int shadowResolution = 0; // texels along each side of the shadow map

    static constexpr int gpuSamples = 4;
    static constexpr int gpuShadowResolution = 2048;
    static constexpr int softwareShadowResolution = 1024;

    // From GL_RENDERER and GL_MAX_SAMPLES.
    static RenderQuality forRenderer(std::string_view renderer, int maximumSamples);
    static bool isSoftware(std::string_view renderer);
};

} // namespace platform
