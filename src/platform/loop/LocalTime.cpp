/*
 * Shifts an instant by the zone's offset, splits it into whole days and the time within the day,
 * and derives the calendar fields from these with integer arithmetic.
 */
#include "platform/loop/LocalTime.h"

#include <cmath>

namespace platform::loop {

namespace {

constexpr std::int64_t MS_PER_DAY = 86'400'000;

// The civil date of a day count from 1970-01-01, by eras of 400 years starting in March.
void civilFromDays(std::int64_t days, LocalTime& out) {
    // Moves the origin to 1 March of year 0, so the leap day ends each year. Day 0 gives era 4,
    // year 369 of it and month index 10, which is 1 January 1970.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    out.day = static_cast<std::int32_t>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    out.month = static_cast<std::int32_t>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    out.year = static_cast<std::int32_t>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

} // namespace

LocalTime LocalTime::at(double epochMs, const TimeZone& zone) {
    LocalTime local;
    local.utcOffsetMinutes = zone.utcOffsetMinutes(epochMs);
    local.zone = zone.abbreviation(epochMs);
    const auto wallMs = static_cast<std::int64_t>(std::floor(epochMs)) +
                        static_cast<std::int64_t>(local.utcOffsetMinutes) * 60'000;
    std::int64_t days = wallMs / MS_PER_DAY;
    std::int64_t msOfDay = wallMs % MS_PER_DAY;
    // Division rounds towards zero, so times before 1970 need a borrow: -1 ms becomes day -1 at
    // 23:59:59.999.
    if (msOfDay < 0) {
        msOfDay += MS_PER_DAY;
        --days;
    }
    civilFromDays(days, local);
    // Day 0 was a Thursday, 4; adding 11 also keeps days before 1970 from going negative, so day
    // -1 gives 3.
    local.weekday = static_cast<std::int32_t>(((days % 7) + 11) % 7);
    local.hours = static_cast<std::int32_t>(msOfDay / 3'600'000);
    local.minutes = static_cast<std::int32_t>(msOfDay / 60'000 % 60);
    local.seconds = static_cast<std::int32_t>(msOfDay / 1000 % 60);
    local.milliseconds = static_cast<std::int32_t>(msOfDay % 1000);
    return local;
}

} // namespace platform::loop
