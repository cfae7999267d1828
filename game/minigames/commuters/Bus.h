#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class CommuterKidInsideBus;

// One bus. Its animation brings it to the stop and, on the trigger "close", drives it away; the two
// clips end by calling busArrived and busLeft.
class Bus : public engine::Component {
public:
    Bus();

    void busArrived();
    void busLeft();
    // Seats `howManyKidsInside` figures on random free seats and hides the others.
    void updateKidsInside();
    // Holds the seated figures still so they leave with the bus.
    void busClosing();

    std::vector<engine::Ref<CommuterKidInsideBus>> kidsInside;
    std::vector<int> kidsAvailable; // 1 = seat taken
    int howManyKidsInside = 0;
    int currentKidsInside = 0;

private:
    template <class Visit> void forEachSeated(const Visit& visit);
};

} // namespace game
