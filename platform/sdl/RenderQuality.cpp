/*
 * Chooses the frame's sample count and shadow map size by searching the renderer string for known
 * software rasterisers, with case mattering.
 */
#include "platform/sdl/RenderQuality.h"

#include <algorithm>
#include <array>

namespace platform {

bool RenderQuality::isSoftware(std::string_view renderer) {
    constexpr std::array<std::string_view, 4> software{"llvmpipe", "softpipe", "SwiftShader", "swrast"};
    return std::any_of(software.begin(), software.end(), [renderer](std::string_view name) {
        return renderer.find(name) != std::string_view::npos;
    });
}

RenderQuality RenderQuality::forRenderer(std::string_view renderer, int maximumSamples) {
    if (isSoftware(renderer)) {
        return {0, softwareShadowResolution};
    }
    // A driver limit of 8 gives 4 samples, a limit of 2 gives 2.
    return {std::clamp(maximumSamples, 0, gpuSamples), gpuShadowResolution};
}

} // namespace platform
