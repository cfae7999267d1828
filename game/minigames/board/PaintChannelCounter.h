#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class PaintableTexture;
class Text;
} // namespace engine

namespace game {

// The painted share of the board, shown on the text element it sits on and passed to the board
// every frame. Reads the painting layer's running counts; it never scans a texture.
class PaintChannelCounter : public engine::Component {
public:
    enum class ChannelType { Red = 0, Green = 1, Blue = 2, Alpha = 3, InverseAlpha = 4 };
    enum class OutputType { Percentage = 0, Pixels = 1 };

    static PaintChannelCounter& Instance();

    void onEnable() override;
    void update() override;

    void OutputRatio(float ratio);
    void OutputSolid(std::int64_t count);

    std::vector<engine::Ref<engine::PaintableTexture>> counters;
    ChannelType channel = ChannelType::Red;
    OutputType output = OutputType::Percentage;
    int round = 1; // decimal places kept; negative: no truncation
    std::string format = "{0}";
    engine::Ref<engine::Text> cachedText;

private:
    bool knownChannel() const;
    // Full-value ratio (or count) of the chosen channel; false for a channel the counter does not know.
    bool ratioOf(float& ratio) const;
    bool countOf(std::int64_t& count) const;
    void show(const std::string& value);
};

} // namespace game
