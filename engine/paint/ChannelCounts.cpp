/*
 * Counts texels whose channels are exactly 255, either by scanning a texture or by adding up
 * counts that paintable textures already hold. replace() keeps such counts current one texel at a
 * time, so painting needs no rescan. ratios() turns them into shares.
 */
#include "engine/paint/ChannelCounts.h"

#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr std::uint8_t fullValue = 255;

// Each comparison becomes 1 or 0, so callers can add and subtract the results directly. A channel
// at 254 counts as 0.
std::array<std::int64_t, 4> fullChannels(Color32 c) {
    return {c.r == fullValue, c.g == fullValue, c.b == fullValue, c.a == fullValue};
}
} // namespace

ChannelCounts ChannelCounts::of(const Texture& texture) {
    ChannelCounts counts;
    for (const Color32 texel : texture.pixels()) {
        const auto channels = fullChannels(texel);
        for (std::size_t c = 0; c < channels.size(); ++c) {
            counts.full[c] += channels[c];
        }
    }
    counts.total = static_cast<std::int64_t>(texture.pixels().size());
    return counts;
}

ChannelCounts ChannelCounts::of(const std::vector<Ref<PaintableTexture>>& textures) {
    ChannelCounts sum;
    for (const Ref<PaintableTexture>& texture : textures) {
        if (texture) {
            sum += texture->counts();
        }
    }
    return sum;
}

std::array<float, 4> ChannelCounts::ratios() const {
    std::array<float, 4> shares{};
    if (total > 0) {
        for (std::size_t c = 0; c < shares.size(); ++c) {
            // Divided as double, since a float can't hold every integer above 2^24 exactly.
            shares[c] = static_cast<float>(static_cast<double>(full[c]) / static_cast<double>(total));
        }
    }
    return shares;
}

// `before` must be the value that was counted, or the counts drift. Red going from 255 to 200 adds
// 0 - 1 = -1, while total stays as it is.
void ChannelCounts::replace(Color32 before, Color32 after) {
    const auto was = fullChannels(before);
    const auto now = fullChannels(after);
    for (std::size_t c = 0; c < full.size(); ++c) {
        full[c] += now[c] - was[c];
    }
}

ChannelCounts& ChannelCounts::operator+=(const ChannelCounts& other) {
    for (std::size_t c = 0; c < full.size(); ++c) {
        full[c] += other.full[c];
    }
    total += other.total;
    return *this;
}

} // namespace engine
