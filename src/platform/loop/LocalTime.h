#pragma once

#include "platform/loop/TimeZone.h"

#include <cstdint>
#include <string>

namespace platform::loop {

// The wall-clock date and time of an instant in a time zone.
struct LocalTime {
    std::int32_t year = 1970;
    // 1 to 12.
    std::int32_t month = 1;
    // 1 to 31.
    std::int32_t day = 1;
    // 0 to 23.
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::int32_t milliseconds = 0;
    // 0 Sunday to 6 Saturday.
    std::int32_t weekday = 4;
    std::int32_t utcOffsetMinutes = 0;
    std::string zone;

    static LocalTime at(double epochMs, const TimeZone& zone);
};

} // namespace platform::loop
