#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class PaintableTexture;
class Texture;

// How many texels hold each channel (red, green, blue, alpha, in that order) at its full value 255,
// out of how many texels.
struct ChannelCounts {
    std::array<std::int64_t, 4> full{};
    std::int64_t total = 0;

    // A full scan of one texture.
    static ChannelCounts of(const Texture& texture);
    // The sum over paintable textures as last painted; destroyed ones count for nothing.
    static ChannelCounts of(const std::vector<Ref<PaintableTexture>>& textures);

    // full / total per channel, each 0 to 1; all zero when there are no texels.
    std::array<float, 4> ratios() const;
    // One texel changed from `before` to `after`.
    void replace(Color32 before, Color32 after);

    ChannelCounts& operator+=(const ChannelCounts& other);
    bool operator==(const ChannelCounts&) const = default;
};

} // namespace engine
