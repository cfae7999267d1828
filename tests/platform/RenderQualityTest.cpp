/*
 * Checks how the renderer's name and its largest sample count decide the multisampling and the
 * shadow map size.
 */
#include "platform/sdl/RenderQuality.h"

#include <gtest/gtest.h>

namespace {

using platform::RenderQuality;

TEST(RenderQuality, SoftwareRasterisersGetNoMultisamplingAndTheSmallShadowMap) {
    struct Case {
        const char* renderer;
        int maximumSamples;
        int samples;
        int shadow;
    };
    // Software renderers get 0 samples even where 4 are possible. The others get what the driver
    // allows, up to 4: a maximum of 16 gives 4, 2 gives 2 and 0 gives 0.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 4, 0, RenderQuality::softwareShadowResolution},
        {"softpipe", 4, 0, RenderQuality::softwareShadowResolution},
        {"Google SwiftShader", 4, 0, RenderQuality::softwareShadowResolution},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 16, 4, RenderQuality::gpuShadowResolution},
        {"Adreno (TM) 640", 2, 2, RenderQuality::gpuShadowResolution},
        {"ANGLE (NVIDIA GeForce)", 0, 0, RenderQuality::gpuShadowResolution},
    };
    for (const Case& c : cases) {
        const RenderQuality q = RenderQuality::forRenderer(c.renderer, c.maximumSamples);
        EXPECT_EQ(q.samples, c.samples) << c.renderer;
        EXPECT_EQ(q.shadowResolution, c.shadow) << c.renderer;
    }
}

} // namespace
