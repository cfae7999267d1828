/*
 * Fills a bus with a random set of seated figures and passes its arrival and closing on to them.
 * updateKidsInside has to run first, because it sizes and marks kidsAvailable; until then
 * forEachSeated finds no taken seat and visits nobody.
 */
#include "game/minigames/commuters/Bus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/minigames/commuters/CommuterKidInsideBus.h"
#include "game/minigames/commuters/CommutersManager.h"

namespace game {

Bus::Bus() {
    // These names must match the events that the arrive and leave clips fire in BusModel.
    defineOperation("busArrived", &Bus::busArrived);
    defineOperation("busLeft", &Bus::busLeft);
}

template <class Visit> void Bus::forEachSeated(const Visit& visit) {
    for (std::size_t seat = 0; seat < kidsInside.size() && seat < kidsAvailable.size(); ++seat) {
        if (kidsAvailable[seat] == 1 && kidsInside[seat]) {
            visit(*kidsInside[seat]);
        }
    }
}

void Bus::updateKidsInside() {
    kidsAvailable.resize(kidsInside.size(), 0);
    for (const auto& figure : kidsInside) {
        if (figure) {
            figure->gameObject().setActive(false);
        }
    }
    const auto seats = static_cast<int>(kidsInside.size());
    engine::Random& random = scene().random();
    // The seat count caps the request, so asking for 30 with 24 seats stops at 24. The retry loop
    // below ends only if a free seat remains, which holds as long as currentKidsInside equals the
    // number of seats marked 1.
    while (currentKidsInside < howManyKidsInside && currentKidsInside < seats) {
        auto seat = static_cast<std::size_t>(random.range(0, seats));
        while (kidsAvailable[seat] == 1) {
            seat = static_cast<std::size_t>(random.range(0, seats));
        }
        kidsAvailable[seat] = 1;
        if (kidsInside[seat]) {
            kidsInside[seat]->gameObject().setActive(true);
        }
        ++currentKidsInside;
    }
}

void Bus::busArrived() {
    CommutersManager::Instance().busOpen = true;
    forEachSeated([](CommuterKidInsideBus& figure) { figure.seatTaken(); });
}

void Bus::busLeft() {
    scene().destroy(gameObject()); // with the children it carries
}

void Bus::busClosing() {
    forEachSeated([](CommuterKidInsideBus& figure) { figure.busClosing(); });
}

} // namespace game
