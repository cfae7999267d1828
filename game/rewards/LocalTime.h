#pragma once

#include <functional>

namespace game {

// The device's local calendar date and time of day, as the daily jackpot reads it.
struct LocalTime {
    int year = 0;
    int dayOfYear = 1; // 1 to 366
    int hour = 0;
    int minute = 0;

    // The system clock in the device's time zone.
    static LocalTime now();
};

// Where the jackpot takes today from; tests hand it a date of their own.
using LocalClock = std::function<LocalTime()>;

} // namespace game
