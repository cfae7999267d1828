#pragma once

namespace game {

// A small fixed sequence of numbers for building scenery: the same seed lays out the same trees,
// houses or dirt every time a set is built, apart from the game's seeded random source.
class SceneryDice {
public:
    explicit SceneryDice(unsigned seed) : state_(seed * 2654435761U + 1U) {}

    // A number in [lo, hi).
    float next(float lo, float hi) {
        state_ = state_ * 1664525U + 1013904223U;
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1U << 24);
    }

private:
    unsigned state_;
};

} // namespace game
