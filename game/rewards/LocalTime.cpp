/*
 * Reads the system clock and converts it to local calendar fields.
 */
#include "game/rewards/LocalTime.h"

#include <ctime>

namespace game {

LocalTime LocalTime::now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and days from 0, so 1 January becomes day 1.
    return {.year = local.tm_year + 1900,
            .dayOfYear = local.tm_yday + 1,
            .hour = local.tm_hour,
            .minute = local.tm_min};
}

} // namespace game
