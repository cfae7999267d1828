#pragma once

#include "game/minigames/commuters/CommuterFigure.h"

namespace game {

// A child already seated when a bus arrives: a figure only (it is not counted), but once the bus is
// at the stop it is a body that takes room from the children boarding.
class CommuterKidInsideBus : public CommuterFigure {
public:
    static constexpr float seatJitterX = 0.005F;
    static constexpr float seatJitterZ = 0.015F;

    void awake() override;
    void fixedUpdate() override;

    void setKidPosition();
    void busClosing();
    void busExploded();
    // Frees the body so the boarding children push against it.
    void seatTaken();

private:
    void holdStill();
};

} // namespace game
