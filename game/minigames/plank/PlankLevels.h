#pragma once

#include "engine/math/Color.h"

#include <array>
#include <vector>

namespace game::plank {

// The level table: one scenery set per entry, each with its own track. The track runs in straight
// legs that turn alternately right (+x) and left (+z); every leg crosses one gap.
struct PlankGap {
    float width;    // water between the banks
    float landing;  // depth of the landing pad on the far bank: the accepted overshoot
    float runAfter; // track beyond the pad, to the next corner or to the finish line
};

struct PlankLevel {
    const char* name;
    engine::Color ground;
    engine::Color earth;
    engine::Color crown;
    engine::Color crownAlt;
    engine::Color river;
    engine::Color bridge;
    std::vector<PlankGap> gaps;
};

struct PlankLevels {
    static constexpr int count = 3;

    static const std::array<PlankLevel, count>& all() {
        using engine::Color;
        static const std::array<PlankLevel, count> levels{{
            {"Meadow",
             Color::hex(0x8CCB6A),
             Color::hex(0xA8784C),
             Color::hex(0x4E9F45),
             Color::hex(0x78C05A),
             Color::hex(0x4FA3E0),
             Color::hex(0xC98B4F),
             {{1.2F, 0.7F, 1.4F}, {1.6F, 0.65F, 1.4F}, {0.9F, 0.7F, 2.6F}}},
            {"Autumn",
             Color::hex(0xD9B25F),
             Color::hex(0x8E5F3A),
             Color::hex(0xE07B39),
             Color::hex(0xC84B31),
             Color::hex(0x3F8FC4),
             Color::hex(0x8C5A36),
             {{1.4F, 0.65F, 1.4F}, {1.0F, 0.7F, 1.4F}, {1.75F, 0.6F, 1.4F}, {1.3F, 0.65F, 2.6F}}},
            {"Winter",
             Color::hex(0xEEF3F7),
             Color::hex(0x9AA7B4),
             Color::hex(0x2F6B4F),
             Color::hex(0x4A8A6A),
             Color::hex(0x7CC6E8),
             Color::hex(0x7A8A99),
             {{1.1F, 0.65F, 1.4F},
              {1.7F, 0.6F, 1.4F},
              {1.3F, 0.65F, 1.4F},
              {1.8F, 0.6F, 1.4F},
              {1.5F, 0.6F, 2.6F}}},
        }};
        return levels;
    }
};

} // namespace game::plank
