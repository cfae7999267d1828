/*
 * Holds the three rail networks as plain data, each made of a look, a list of nodes and a list of
 * lines. Lines name their ends by position in the node list, so inserting or reordering nodes
 * means renumbering from and to. A node has at most one line per direction, because a junction
 * keeps a single segment for each. Lines ending at an obstacle carry no passengers and no via
 * points.
 */
#include "game/minigames/traintaxi/TrainTaxiNetworks.h"

namespace game {

namespace {

using engine::Color;
// There is no constant for down, as no line here leaves a node that way.
constexpr int left = 0;
constexpr int up = 1;
constexpr int right = 2;
constexpr int blocked = TrainTaxiNetworks::blocked;

// A town: a fork into two lanes, the lanes meeting at the top, two loops back round the sides.
TrainTaxiNetworks::Network town() {
    // A line reads as from, direction, to, passengers, via: the first one leaves node 0 to the
    // left, reaches node 1 and has 3 passengers. The two loops dip to y -8.1, below node 0 at
    // -5.5, so that they come back into it heading up, as its arrival demands.
    return {{"Town", true, TrainTaxiNetworks::Decoration::Town, Color::hex(0xA7D88F), Color::hex(0xD9D4C7),
             Color::hex(0x4A4E69), Color::hex(0xFFC93C), Color::hex(0x5DA9E9), Color::hex(0xF7F4EE),
             Color::hex(0xFFA94D), Color::hex(0xF7F4EE)},
            {{{0.0F, -5.5F}, up}, {{-2.2F, 0.5F}, up}, {{2.2F, 0.5F}, up}, {{0.0F, 5.5F}, up}},
            {
                {0, left, 1, 3, {}},
                {0, right, 2, 3, {}},
                {1, up, 3, 2, {}},
                {2, up, 3, 2, {}},
                {2, right, blocked, 0, {}},
                {3, left, 0, 4, {{-3.9F, 5.2F}, {-4.3F, 1.0F}, {-4.2F, -5.0F}, {-2.2F, -8.1F}}},
                {3, right, 0, 4, {{3.9F, 5.2F}, {4.3F, 1.0F}, {4.2F, -5.0F}, {2.2F, -8.1F}}},
                {3, up, blocked, 0, {}},
            }};
}

// The country: three ways out of the station, two lanes with sidings that end at obstacles.
TrainTaxiNetworks::Network country() {
    // The return loops start at nodes 4 and 5 and pass y -8.6 before rising into node 0 at -6.
    return {{"Country", false, TrainTaxiNetworks::Decoration::Country, Color::hex(0x8CCB6A),
             Color::hex(0xE6D28A), Color::hex(0x3D3B4F), Color::hex(0xFF7A7A), Color::hex(0xE5484D),
             Color::hex(0x3D3B4F), Color::hex(0x5CC98B), Color::hex(0x3D3B4F)},
            {{{0.0F, -6.0F}, up},
             {{-3.0F, -0.5F}, up},
             {{0.0F, 0.0F}, up},
             {{3.0F, -0.5F}, up},
             {{-1.6F, 5.5F}, up},
             {{1.6F, 5.5F}, up}},
            {
                {0, left, 1, 3, {}},
                {0, up, 2, 2, {}},
                {0, right, 3, 3, {}},
                {1, up, 4, 3, {}},
                {1, right, blocked, 0, {}},
                {2, left, 4, 2, {}},
                {2, right, 5, 2, {}},
                {3, up, 5, 3, {}},
                {3, left, blocked, 0, {}},
                {4, left, 0, 4, {{-4.2F, 5.0F}, {-4.5F, 0.5F}, {-4.3F, -5.5F}, {-2.2F, -8.6F}}},
                {5, right, 0, 4, {{4.2F, 5.0F}, {4.5F, 0.5F}, {4.3F, -5.5F}, {2.2F, -8.6F}}},
                {5, up, blocked, 0, {}},
            }};
}

// Snow: two tiers of forks with crossing lanes, one way back round each side from the top.
TrainTaxiNetworks::Network snow() {
    // The lanes from nodes 1 and 2 cross through their single via points: node 1 at x -2.5 passes
    // x 1.6 on its way to node 4 at 2.5, and node 2 mirrors it towards node 3.
    return {{"Snow", true, TrainTaxiNetworks::Decoration::Snow, Color::hex(0xF2F6FA), Color::hex(0xBFE3F2),
             Color::hex(0x5E6B8A), Color::hex(0x9B8CFF), Color::hex(0xFFC93C), Color::hex(0xC4563F),
             Color::hex(0x5DA9E9), Color::hex(0xFFF8EC)},
            {{{0.0F, -6.5F}, up},
             {{-2.5F, -2.0F}, up},
             {{2.5F, -2.0F}, up},
             {{-2.5F, 2.5F}, up},
             {{2.5F, 2.5F}, up},
             {{0.0F, 6.5F}, up}},
            {
                {0, left, 1, 3, {}},
                {0, right, 2, 3, {}},
                {0, up, blocked, 0, {}},
                {1, up, 3, 3, {}},
                {1, right, 4, 2, {{1.6F, -1.6F}}},
                {2, up, 4, 3, {}},
                {2, left, 3, 2, {{-1.6F, -1.6F}}},
                {3, up, 5, 3, {}},
                {3, right, blocked, 0, {}},
                {4, up, 5, 3, {}},
                {4, left, blocked, 0, {}},
                {5, left, 0, 4, {{-3.9F, 6.2F}, {-4.4F, 2.0F}, {-4.3F, -5.5F}, {-2.2F, -9.0F}}},
                {5, right, 0, 4, {{3.9F, 6.2F}, {4.4F, 2.0F}, {4.3F, -5.5F}, {2.2F, -9.0F}}},
                {5, up, blocked, 0, {}},
            }};
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep
// references into it.
const std::vector<TrainTaxiNetworks::Network>& TrainTaxiNetworks::all() {
    static const std::vector<Network> networks{town(), country(), snow()};
    return networks;
}

} // namespace game
